// Resizing modes: the layout keywords, and the placing of children when
// their parent changes size, each edge keeping its distance to the parent's
// left (top), right (bottom) or centre.
#include "gui/module/views/QorLayout.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorWindow.h"

#include <QVariant>

namespace {

// These are dynamic Qt properties kept on the child itself, so its placing data needs no separate
// table and vanishes when the child is deleted.
constexpr char MODE[] = "qorFollowMode";
constexpr char FRAME[] = "qorFollowFrame";
constexpr char PARENT[] = "qorFollowParent";

// How far an edge moves when its parent grows by delta: rules 3 and 4
// (bottom, right) move with the far side, 5 with the centre, the others stay.
int shift(int rule, int delta) {
    switch (rule) {
    case 3:
    case 4: return delta;
    // Integer division drops the odd pixel: a delta of 101 moves a centred edge by 50.
    case 5: return delta / 2;
    default: return 0;
    }
}

}  // namespace

int layout_mode(const char *text) {
    if (has_keyword(text, "standard")) return -1;
    if (has_keyword(text, "all")) return follow::ALL;
    if (has_keyword(text, "none")) return follow::NONE;
    // Without a matching word, an axis stays at left or top. "right bottom" gives 0x0404 | 0x3030
    // = 0x3434.
    int horizontal = follow::LEFT;
    if (has_keyword(text, "h-center"))
        horizontal = follow::H_CENTER;
    else if (has_keyword(text, "left") && has_keyword(text, "right"))
        horizontal = follow::LEFT_RIGHT;
    else if (has_keyword(text, "right"))
        horizontal = follow::RIGHT;
    int vertical = follow::TOP;
    if (has_keyword(text, "v-center"))
        vertical = follow::V_CENTER;
    else if (has_keyword(text, "top") && has_keyword(text, "bottom"))
        vertical = follow::TOP_BOTTOM;
    else if (has_keyword(text, "bottom"))
        vertical = follow::BOTTOM;
    return horizontal | vertical;
}

int creation_mode(QWidget *inWindow, int kindDefault) {
    auto *window = dynamic_cast<QorWindow *>(inWindow ? inWindow->window() : nullptr);
    return window && window->layout != -1 ? window->layout : kindDefault;
}

void place_child(QWidget *child, const QRect &frame, int mode) {
    child->setGeometry(frame);
    child->setProperty(MODE, mode);
    child->setProperty(FRAME, frame);
    // Later deltas are measured from this size, so the parent must already have the size that the
    // frame was meant for.
    child->setProperty(PARENT, child->parentWidget() ? child->parentWidget()->size() : QSize());
}

bool placed_by_program(const QWidget *child) { return child->property(FRAME).isValid(); }

// Frame and parent size stay as recorded; the child moves only at the next follow_parent.
void set_follow_mode(QWidget *child, int mode) { child->setProperty(MODE, mode); }

int follow_mode(const QWidget *child) {
    QVariant mode = child->property(MODE);
    return mode.isValid() ? mode.toInt() : follow::NONE;
}

void follow_parent(QWidget *parent) {
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || !child->property(MODE).isValid()) continue;
        int mode = child->property(MODE).toInt();
        // Each resize starts from the remembered frame, not the present geometry, so rounding and
        // clamping never add up over several resizes.
        QRect frame = child->property(FRAME).toRect();
        QSize was = child->property(PARENT).toSize();
        int dw = parent->width() - was.width();
        int dh = parent->height() - was.height();
        int left = frame.left() + shift((mode >> 8) & 15, dw);
        // This is the edge just past the last pixel, unlike QRect::right(). With left 10, width 50
        // and a parent grown from 200 to 300, LEFT_RIGHT gives edges 10 and 160, RIGHT gives 110
        // and 160.
        int right = frame.left() + frame.width() + shift(mode & 15, dw);
        int top = frame.top() + shift((mode >> 12) & 15, dh);
        int bottom = frame.top() + frame.height() + shift((mode >> 4) & 15, dh);
        // A parent shrunk too far would give a negative size; zero is used until it grows again.
        child->setGeometry(left, top, qMax(0, right - left), qMax(0, bottom - top));
    }
}
