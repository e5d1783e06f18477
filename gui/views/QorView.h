// The container and drawing view: what every window, view and box view of a
// program is. It remembers the mouse state and the key being held, accepts
// dropped files when it is a drop zone, and places its children by their
// resizing modes. QorMouseState is the mouse record every mouse-aware view
// and control of the GUI carries.
#pragma once

#include <QColor>
#include <QFrame>
#include <QWidget>

#include <string>

class QMouseEvent;
class QorMessageHub;

// The mouse as one view saw it last.
struct QorMouseState {
    virtual ~QorMouseState() = default;
    int mouseX = 0, mouseY = 0;                      // view coordinates
    int mouseLeft = 0, mouseMiddle = 0, mouseRight = 0;  // buttons held
    int mouseEvent = -1;  // -1 none, 0 inside, 1 entered, 2 outside, 3 exited, 4 down, 5 up
    int mouseOutside = 1;
    int seenInside = 0;

    void TakeMouse(const QMouseEvent *event, int kind);
    // "x:y:left:middle:right"
    std::string MouseText() const;
    // The events since the last call for an object named id, then forgets them.
    void TakeMouseEvents(const std::string &id, std::string &out);
};

class QorView : public QWidget, public QorMouseState {
public:
    QorView(const QRect &frame, const QString &name, QWidget *parent);

    bool dropZone = false;
    std::string keyText;  // the key held down, "" when none
    QColor highColor{0, 0, 0};
    QColor lowColor;

    void SetViewColor(const QColor &color);
    QColor ViewColor() const;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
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
