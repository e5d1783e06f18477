// How views and controls follow their parent when it is resized. A resizing
// mode is four 4-bit edge rules (top, left, bottom, right from the high
// nibble down), each saying which side of the parent that edge keeps its
// distance to; the window's layout setting gives the mode of everything
// created in it afterwards.
#pragma once

#include <QRect>
#include <QWidget>

namespace follow {
constexpr int NONE = 0;
constexpr int LEFT = 0x0202;
constexpr int RIGHT = 0x0404;
constexpr int LEFT_RIGHT = 0x0204;
constexpr int H_CENTER = 0x0505;
constexpr int TOP = 0x1010;
constexpr int BOTTOM = 0x3030;
constexpr int TOP_BOTTOM = 0x1030;
constexpr int V_CENTER = 0x5050;
constexpr int ALL = TOP_BOTTOM | LEFT_RIGHT;
constexpr int RIGHT_BOTTOM = RIGHT | BOTTOM;  // the default of most views and controls
}  // namespace follow

// The mode of a layout text ("standard" gives -1, each kind's default).
int layout_mode(const char *text);

// The mode a new object gets in window w: the window's layout, or the kind's
// default when the layout is -1.
int creation_mode(QWidget *inWindow, int kindDefault);

// Puts child at frame (in its parent's pixels) and remembers frame, mode and
// the parent's present size, from which later resizes place it.
void place_child(QWidget *child, const QRect &frame, int mode);

// Whether child was placed with place_child: made by a statement of the
// program, not one of Qt's own inner widgets.
bool placed_by_program(const QWidget *child);

// Changes the remembered mode of a child placed before.
void set_follow_mode(QWidget *child, int mode);
int follow_mode(const QWidget *child);

// Places every child of parent that follows it, after parent was resized.
void follow_parent(QWidget *parent);
