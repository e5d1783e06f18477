// The one base of every view and control of the module. QorWidget<QtClass>
// is the Qt widget class with what all of them share: the identifier as the
// Qt object name, the mouse state the mouse queries read (kept by the same
// event handlers for every kind), the append to its window's message buffer,
// the tooltip, enabling and hiding, placing when made and moving by the
// program (which records the frame for later resizes of the parent), and
// keyboard focus only by Tab or by the program, never by a click.
#pragma once

#include <QEnterEvent>
#include <QMouseEvent>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>
#include <utility>

// What the mouse did last in a widget, as mouse message$ reports it.
enum class QorMouse { NONE = -1, INSIDE = 0, ENTERED = 1, OUTSIDE = 2, EXITED = 3, DOWN = 4, UP = 5 };

// The part of the base that needs no Qt class: reached from any widget of
// the module with QorWidgetBase::Of.
class QorWidgetBase {
public:
    explicit QorWidgetBase(QWidget *widget) : self(widget) {}
    virtual ~QorWidgetBase() = default;

    // The base of a widget of the module; NULL for Qt's own widgets.
    static QorWidgetBase *Of(QWidget *widget) { return dynamic_cast<QorWidgetBase *>(widget); }

    // The program's identifier (the Qt object name).
    std::string Identifier() const;
    // Appends text to the message buffer of the widget's window.
    void Queue(const std::string &text) const;
    void SetToolTip(const QString &text) { self->setToolTip(text); }
    // What a test report shows of the widget beyond its geometry, text,
    // check state, enabling and tooltip ("" when nothing).
    virtual QString Describe() const { return QString(); }
    void SetEnabled(bool enabled) { self->setEnabled(enabled); }
    void SetHidden(bool hidden) { self->setVisible(!hidden); }
    // Moves and resizes the widget (parent's pixels) and records the frame
    // from which the parent's later resizes place it.
    void SetFrame(const QRect &frame);
    // Puts a view or control the program has just made at frame in its
    // parent and shows it. It follows the parent's resizes by the window's
    // layout, or by kindDefault while the layout is "standard".
    void PlaceNew(const QRect &frame, int kindDefault);
    // The same for a kind that follows by mode whatever the layout.
    void PlaceNewFixed(const QRect &frame, int mode);

    // The mouse state.
    int mouseX = 0, mouseY = 0;                          // widget coordinates
    int mouseLeft = 0, mouseMiddle = 0, mouseRight = 0;  // buttons held
    QorMouse mouseEvent = QorMouse::NONE;
    bool mouseOutside = true;
    // "x:y:left:middle:right"
    std::string MouseText() const;
    // The events since the last call, named by the identifier; then
    // forgets them.
    void TakeMouseEvents(std::string &out);

protected:
    // The mouse updates every widget's event handlers make.
    void MousePressed(const QMouseEvent *event);
    void MouseReleased(const QMouseEvent *event);
    void MouseMoved(const QMouseEvent *event);
    void MouseEntered(const QEnterEvent *event);
    void MouseLeft();

private:
    QWidget *self;
    bool seenInside = false;
    void TakeMouse(const QMouseEvent *event, QorMouse kind);
};

template <class QtClass>
class QorWidget : public QtClass, public QorWidgetBase {
public:
    // The widget named id at frame; args go to the Qt class's constructor
    // (its parent last, as Qt's constructors take it).
    template <class... Args>
    QorWidget(const QRect &frame, const QString &id, Args &&...args)
        : QtClass(std::forward<Args>(args)...), QorWidgetBase(this) {
        this->setObjectName(id);
        this->setGeometry(frame);
        this->setMouseTracking(true);
        this->setFocusPolicy(Qt::TabFocus);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override {
        MousePressed(event);
        QtClass::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        MouseReleased(event);
        QtClass::mouseReleaseEvent(event);
    }
    void mouseMoveEvent(QMouseEvent *event) override {
        MouseMoved(event);
        QtClass::mouseMoveEvent(event);
    }
    void enterEvent(QEnterEvent *event) override {
        MouseEntered(event);
        QtClass::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override {
        MouseLeft();
        QtClass::leaveEvent(event);
    }
};
