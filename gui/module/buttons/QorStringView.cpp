// Static texts and their operations: a text at a point in its preferred
// size, a text in a rectangle, and the alignment.
#include "gui/module/buttons/QorStringView.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

// Plain text keeps QLabel from reading markup, so "<b>" in a text shows as typed.
QorStringView::QorStringView(const QRect &frame, const QString &name, const QString &text, QWidget *parent)
    : QorWidget(frame, name, parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
}

// The vertical part is masked off first; whatever is neither right nor centred reads as left.
QString QorStringView::Describe() const {
    Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    return horizontal == Qt::AlignRight ? "align=right" : horizontal == Qt::AlignHCenter ? "align=center" : "align=left";
}

namespace {

bool is_string_view(QWidget *widget) { return dynamic_cast<QorStringView *>(widget) != nullptr; }

void add_string_view(QorInterface *app, const QRect &frame, bool preferredSize, const char *id, const char *text,
                     const char *view) {
    QorView *parent = lookup_view(app, view);
    if (!parent) return;
    auto *label = new QorStringView(frame, qtext(id), qtext(text), parent);
    // The preferred size is known only once the label holds its text, so the label is made first
    // and then placed; of the given frame just the corner is used.
    QRect placed = preferredSize ? QRect(frame.topLeft(), label->sizeHint()) : frame;
    label->PlaceNew(placed, follow::RIGHT_BOTTOM);
}

}  // namespace

// The text's top lies 3 pixels above y, as a baseline-near y expects.
void QorInterface::CreateText(double x, double y, const char *id, const char *text, const char *view) {
    // The 1 by 1 size is a placeholder that sizeHint replaces. A y of 20 puts the top at 17.
    add_string_view(this, QRect(coordinate(x), coordinate(y) - 3, 1, 1), true, id, text, view);
}

void QorInterface::Text2(double x1, double y1, double x2, double y2, const char *id, const char *text,
                         const char *view) {
    // Both corners belong to the frame: x from 10 to 110 gives a width of 101.
    add_string_view(this, frame_rect(x1, y1, x2, y2), false, id, text, view);
}

void QorInterface::TextAlign(const char *id, const char *option) {
    static const struct {
        const char *keyword;
        Qt::Alignment alignment;
    } alignments[] = {{"align-left", Qt::AlignLeft}, {"align-center", Qt::AlignHCenter}, {"align-right", Qt::AlignRight}};
    auto *label = static_cast<QorStringView *>(lookup_widget(this, id, is_string_view, "TEXT"));
    if (!label) return;
    // The first match in the table wins, so "align-right align-left" aligns left.
    for (const auto &a : alignments)
        if (has_keyword(option, a.keyword)) {
            // setAlignment replaces both directions, so the vertical centring is given again.
            label->setAlignment(a.alignment | Qt::AlignVCenter);
            return;
        }
    // Reached when no keyword matches, a null option included.
    ErrorGen("Unknown option");
}
