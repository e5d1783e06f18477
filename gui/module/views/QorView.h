// The container and drawing view: what every window, view and box view of a
// program is. It remembers the mouse state and the key being held, accepts
// dropped files when it is a drop zone, places its children by their
// resizing modes, and replays its drawing list whenever it is repainted.
#pragma once

#include <QColor>
#include <QFrame>
#include <QWidget>

#include "gui/module/core/QorWidget.h"

#include <memory>
#include <string>

class QorDrawList;

class QorMessageHub;

class QorView : public QorWidget<QWidget> {
public:
    QorView(const QRect &frame, const QString &name, QWidget *parent);
    ~QorView() override;

    bool dropZone = false;
    std::string keyText;  // the key held down, "" when none
    // What was drawn into the view (gui/module/drawing/).
    const std::shared_ptr<QorDrawList> drawList;

    void SetViewColor(const QColor &color);
    QColor ViewColor() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The framed box around the inner view of a box view: a label over a
// border of none, a plain line, or a raised double line.
class QorBox : public QFrame {
public:
    QorBox(const QRect &frame, QWidget *parent);
    void SetLabel(const QString &text);
    void SetBorder(int borderType);  // 0 none, 1 plain, other fancy
    QString label;
    int border = 2;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The text of a key for a view's key text: modifier prefixes and the key's
// name, or the key's own characters; "" for a modifier alone.
std::string key_text(const QKeyEvent *event);
