// The drop box: a label and, beside it, a pop-up menu of items whose field
// shows the marked item. Picking an item queues the drop box's identifier
// and the item's label; marking one by program queues nothing, and neither
// does a click on a separator.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "gui/module/core/QorWidget.h"

class QorInterface;

// The drop box's menu with the field that shows the marked item.
class QorPopUpMenu : public QorWidget<QComboBox> {
public:
    QorPopUpMenu(const QRect &frame, QWidget *parent);
};

class QorMenuField : public QorWidget<QWidget> {
public:
    QorMenuField(const QRect &frame, const QString &id, const QString &label, QWidget *parent);

    QorPopUpMenu *const menu;

    int Count() const { return menu->count(); }
    // 0-based, -1 when no item is marked.
    int Marked() const { return menu->currentIndex(); }
    void Add(const QString &text);
    void Mark(int index);
    // Removes item index (0-based) and marks a neighbour if it was marked.
    void Remove(int index);
    void Clear();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *const label;
    int divider;
    void ShowMarked();
};
