// The container views: tab views, split views, stack views and scroll
// frames. Their pages and panes are ordinary registered views named by the
// container's identifier followed by a number, so every creation statement
// works inside them.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>

#include "gui/module/core/QorWidget.h"

#include <memory>
#include <string>

class QorMessageHub;
class QorView;
struct QorTabState;

// Pages behind tabs. The tab shown goes straight into the message buffers,
// so that message$ reports changes without asking the GUI thread.
class QorTabView : public QorWidget<QTabWidget> {
public:
    QorTabView(const QRect &frame, const QString &id, QorMessageHub *hub, QWidget *parent);
    ~QorTabView() override;
    // A new page (registered by the caller) behind a tab with label.
    QorView *AddPage(const QString &label);

private:
    QorMessageHub *hub;
    std::shared_ptr<QorTabState> state;
};

// Two panes with a movable divider; its position is pane 1's width (side by
// side) or height (one above the other).
class QorSplitView : public QorWidget<QSplitter> {
public:
    QorSplitView(const QRect &frame, const QString &id, bool sideBySide, QWidget *parent);
    void SetPosition(int position);
    int Position() const;
    void SetMinimumSizes(int first, int second);
};

// Pages of which one is shown.
class QorStackView : public QorWidget<QStackedWidget> {
public:
    QorStackView(const QRect &frame, const QString &id, QWidget *parent);
    // Shows page index (from 0); other numbers change nothing.
    void SelectView(int index);
};

// Scroll bars around a view taken from its parent. The bars move the view
// inside the frame; their ranges follow the view's size until the program
// sets one.
class QorScrollView : public QorWidget<QAbstractScrollArea> {
public:
    QorScrollView(const QString &id, QWidget *target, bool vertical, bool horizontal, QWidget *parent);
    bool hasVertical, hasHorizontal;
    bool rangeSet[2] = {false, false};  // horizontal, vertical
    void FitRanges();

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> target;
};
