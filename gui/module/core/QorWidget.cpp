// The part of the widget base that every view and control shares without
// regard to its Qt class: identifier, message append, frame and mouse state.
#include "gui/module/core/QorWidget.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorWindow.h"

#include <cstdio>

std::string QorWidgetBase::Identifier() const { return utf8(self->objectName()); }

// The window is looked up on each call, so the text goes to whichever window holds the widget now;
// outside a QorWindow it is dropped without a report.
void QorWidgetBase::Queue(const std::string &text) const {
    if (auto *window = dynamic_cast<QorWindow *>(self->window())) window->Queue(text);
}

void QorWidgetBase::SetFrame(const QRect &frame) { place_child(self, frame, follow_mode(self)); }

void QorWidgetBase::PlaceNew(const QRect &frame, int kindDefault) {
    PlaceNewFixed(frame, creation_mode(self, kindDefault));
}

void QorWidgetBase::PlaceNewFixed(const QRect &frame, int mode) {
    place_child(self, frame, mode);
    // A Qt child added to a parent that is already visible stays hidden until it is shown.
    self->show();
}

// ------------------------------------------------------------ mouse state

void QorWidgetBase::TakeMouse(const QMouseEvent *event, QorMouse kind) {
    mouseX = int(event->position().x());
    mouseY = int(event->position().y());
    // Qt's buttons() gives the state after the event, so a release no longer counts the button let
    // go. A left press and release between two polls leaves mouseLeft 0 and the kind UP: only
    // _MouseUp is reported.
    Qt::MouseButtons buttons = event->buttons();
    mouseLeft = buttons & Qt::LeftButton ? 1 : 0;
    mouseMiddle = buttons & Qt::MiddleButton ? 1 : 0;
    mouseRight = buttons & Qt::RightButton ? 1 : 0;
    mouseEvent = kind;
}

void QorWidgetBase::MousePressed(const QMouseEvent *event) {
    // A click into a window the program deactivated gives it the keys back.
    if (!self->isActiveWindow())
        if (auto *window = dynamic_cast<QorWindow *>(self->window())) window->Activate();
    TakeMouse(event, QorMouse::DOWN);
}

void QorWidgetBase::MouseReleased(const QMouseEvent *event) { TakeMouse(event, QorMouse::UP); }

void QorWidgetBase::MouseMoved(const QMouseEvent *event) {
    // toPoint rounds while TakeMouse truncates: in a widget 100 pixels wide, x 99.6 counts as
    // outside yet is stored as 99.
    if (self->rect().contains(event->position().toPoint())) {
        TakeMouse(event, seenInside ? QorMouse::INSIDE : QorMouse::ENTERED);
        seenInside = true;
        mouseOutside = false;
    } else {
        TakeMouse(event, QorMouse::OUTSIDE);  // dragged beyond the widget with a button held
        mouseOutside = true;
    }
}

void QorWidgetBase::MouseEntered(const QEnterEvent *event) {
    mouseX = int(event->position().x());
    mouseY = int(event->position().y());
    mouseEvent = QorMouse::ENTERED;
    mouseOutside = false;
    // Makes the first move inside report ENTERED again rather than overwrite it with INSIDE.
    seenInside = false;
}

void QorWidgetBase::MouseLeft() {
    mouseEvent = QorMouse::EXITED;
    mouseOutside = true;
    seenInside = false;
}

std::string QorWidgetBase::MouseText() const {
    char text[80];
    // Five ints of at most 11 characters, four colons and the final zero need 60 bytes, so 80 is
    // enough.
    std::snprintf(text, sizeof text, "%d:%d:%d:%d:%d", mouseX, mouseY, mouseLeft, mouseMiddle, mouseRight);
    return text;
}

void QorWidgetBase::TakeMouseEvents(std::string &out) {
    std::string id = Identifier();
    switch (mouseEvent) {
    case QorMouse::INSIDE: out += id + ":_InsideView|"; break;
    case QorMouse::ENTERED: out += id + ":_EnteredView|"; break;
    case QorMouse::EXITED: out += id + ":_ExitedView|"; break;
    case QorMouse::DOWN: out += id + ":_MouseDown|"; break;
    case QorMouse::UP: out += id + ":_MouseUp|"; break;
    case QorMouse::NONE:
    // A drag outside adds no event text, but the buttons held are still reported below.
    case QorMouse::OUTSIDE: break;
    }
    if (mouseLeft) out += id + ":_LeftMouseButton|";
    if (mouseRight) out += id + ":_RightMouseButton|";
    if (mouseMiddle) out += id + ":_MiddleMouseButton|";
    // A button held without further mouse events is thus reported once, and MouseText shows 0 for
    // it until the next one. Position and mouseOutside stay.
    mouseLeft = mouseMiddle = mouseRight = 0;
    mouseEvent = QorMouse::NONE;
}
