// The push button and the operation that creates one in a view.
#include "gui/widgets/QorButton.h"

#include "gui/bridge/QorGui.h"
#include "gui/bridge/graphic.h"
#include "gui/views/QorLayout.h"
#include "gui/views/QorWindow.h"

#include <QMouseEvent>

// A press, move or release updates the mouse state first and then goes to Qt, whose click signal
// queues the object name plus "|" on the enclosing QorWindow.
QorButton::QorButton(const QRect &frame, const QString &name, const QString &label, QWidget *parent)
    : QPushButton(label, parent) {
    setObjectName(name);
    setGeometry(frame);
    // Without tracking, Qt sends moves only while a mouse button is held.
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, [this] {
        // Looked up at click time; under any other top-level window the click queues nothing.
        if (auto *window = dynamic_cast<QorWindow *>(this->window())) window->Queue(utf8(objectName()) + "|");
    });
}

void QorButton::mousePressEvent(QMouseEvent *event) {
    TakeMouse(event, 4);
    QPushButton::mousePressEvent(event);
}

void QorButton::mouseReleaseEvent(QMouseEvent *event) {
    // Recorded before the base call, because that call emits clicked.
    TakeMouse(event, 5);
    QPushButton::mouseReleaseEvent(event);
}

void QorButton::mouseMoveEvent(QMouseEvent *event) {
    bool inside = rect().contains(event->position().toPoint());
    // While a button is held, moves keep arriving from beyond the edge: x = -3 gives event 2 and
    // mouseOutside 1.
    TakeMouse(event, inside ? 0 : 2);
    mouseOutside = inside ? 0 : 1;
    QPushButton::mouseMoveEvent(event);
}

void QorButton::enterEvent(QEnterEvent *event) {
    mouseEvent = 1;
    mouseOutside = 0;
    QPushButton::enterEvent(event);
}

void QorButton::leaveEvent(QEvent *event) {
    mouseEvent = 3;
    mouseOutside = 1;
    QPushButton::leaveEvent(event);
}

void QorInterface::CreateButton(double x1, double y1, double x2, double y2, const char *id, const char *label,
                                const char *view) {
    QorView *parent = lookup_view(this, view);
    // An unknown view creates nothing.
    if (!parent) return;
    auto *button = new QorButton(QRect(), qtext(id), qtext(label), parent);
    place_child(button, frame_rect(x1, y1, x2, y2), creation_mode(parent, follow::RIGHT_BOTTOM));
    // A child added to an already visible parent stays hidden until shown.
    button->show();
}

// ------------------------------------------------------------ statement

void qi_CreateButton(double x1, double y1, double x2, double y2, const char *id, const char *label, const char *view,
                     QorInterface *app) {
    const char *shown = _L(label);
    // The lambda copies pointers, not text, so the strings must outlive its run.
    on_gui(app, [=] { app->CreateButton(x1, y1, x2, y2, id, shown, view); });
}
