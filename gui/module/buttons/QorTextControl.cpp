// The text control and its operations: create, replace and clear the text,
// the password mode, and the text the user typed.
#include "gui/module/buttons/QorTextControl.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <algorithm>

QorTextControl::QorTextControl(const QString &name, const QString &labelText, const QString &text, QWidget *parent)
    : QorLabelledField(name, labelText, parent, text) {
    // SetText does not set off editingFinished by itself, so a text set by the program is not
    // queued at that moment. A control named "t1" holding "abc" queues "t1:abc|".
    connect(field, &QLineEdit::editingFinished, this, [this] { Queue(Identifier() + ":" + utf8(Text()) + "|"); });
}

// A label text 40 pixels wide puts the input at 45.
int QorTextControl::InputX() const { return label->fontMetrics().horizontalAdvance(label->text()) + 5; }

// In a control narrower than that the divider stops at its right edge: 30 for a width of 30.
int QorTextControl::Divider() const { return std::min(InputX(), width()); }

void QorTextControl::SetLabel(const QString &text) {
    label->setText(text);
    // Must follow the new text, since InputX measures what the label holds.
    PlaceParts();
}

QString QorTextControl::Describe() const {
    // The last two values go in by one call, so a "%4" in the user's text is not taken for a
    // placeholder.
    return QString("label=%1 input-x=%2 text=%3%4")
        .arg(label->text())
        .arg(field->x())
        .arg(field->text(), field->echoMode() == QLineEdit::Password ? " password" : "");
}

QSize QorTextControl::sizeHint() const {
    QSize input = field->sizeHint();
    // Uses InputX and not Divider, which would limit the wanted width by the present one.
    return QSize(InputX() + input.width(), std::max(input.height(), label->sizeHint().height()));
}

namespace {

bool is_text_control(QWidget *widget) { return dynamic_cast<QorTextControl *>(widget) != nullptr; }

// The cast relies on lookup_widget applying is_text_control; callers test for null.
QorTextControl *find_text_control(QorInterface *app, const char *id) {
    return static_cast<QorTextControl *>(lookup_widget(app, id, is_text_control, "TEXTCONTROL"));
}

}  // namespace

void QorInterface::CreateTextControl(double x1, double y1, double x2, double y2, const char *id, const char *label,
                                     const char *text, const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *control = new QorTextControl(qtext(id), qtext(label), qtext(text), parent);
    control->PlaceNew(frame_rect(x1, y1, x2, y2), follow::RIGHT_BOTTOM);
}

void QorInterface::TextControl(const char *id, const char *text) {
    if (QorTextControl *control = find_text_control(this, id)) control->SetText(qtext(text));
}

void QorInterface::TextControl(const char *id, int mode) {
    // A mode of 1 or more hides the text; 0 and negative modes show it.
    if (QorTextControl *control = find_text_control(this, id)) control->SetPassword(mode > 0);
}

void QorInterface::TextControl(const char *id) {
    if (QorTextControl *control = find_text_control(this, id)) control->SetText(QString());
}

std::string QorInterface::TextControlGet(const char *id) {
    QorTextControl *control = find_text_control(this, id);
    // An empty string means an empty input or no such control. The password mode changes the
    // display alone, so the real text is returned.
    return control ? utf8(control->Text()) : std::string();
}
