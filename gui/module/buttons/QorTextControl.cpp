// The text control and its operations: create, replace and clear the text,
// the password mode, and the text the user typed.
#include "gui/module/buttons/QorTextControl.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <algorithm>

QorTextControl::QorTextControl(const QString &name, const QString &labelText, const QString &text, QWidget *parent)
    : QorWidget(QRect(), name, parent), label(new QLabel(this)), input(new QLineEdit(text, this)) {
    label->setTextFormat(Qt::PlainText);
    label->setText(labelText);
    setFocusProxy(input);
    connect(input, &QLineEdit::editingFinished, this, [this] { Queue(Identifier() + ":" + utf8(Text()) + "|"); });
}

int QorTextControl::Divider() const { return label->fontMetrics().horizontalAdvance(label->text()) + 5; }

void QorTextControl::SetLabel(const QString &text) {
    label->setText(text);
    resizeEvent(nullptr);
}

QString QorTextControl::Describe() const {
    return QString("label=%1 input-x=%2 text=%3%4")
        .arg(label->text())
        .arg(input->x())
        .arg(input->text(), input->echoMode() == QLineEdit::Password ? " password" : "");
}

QSize QorTextControl::sizeHint() const {
    QSize field = input->sizeHint();
    return QSize(Divider() + field.width(), std::max(field.height(), label->sizeHint().height()));
}

void QorTextControl::resizeEvent(QResizeEvent *) {
    int divider = std::min(Divider(), width());
    label->setGeometry(0, 0, divider, height());
    input->setGeometry(divider, 0, width() - divider, height());
}

namespace {

bool is_text_control(QWidget *widget) { return dynamic_cast<QorTextControl *>(widget) != nullptr; }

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
    if (QorTextControl *control = find_text_control(this, id)) control->SetPassword(mode > 0);
}

void QorInterface::TextControl(const char *id) {
    if (QorTextControl *control = find_text_control(this, id)) control->SetText(QString());
}

std::string QorInterface::TextControlGet(const char *id) {
    QorTextControl *control = find_text_control(this, id);
    return control ? utf8(control->Text()) : std::string();
}
