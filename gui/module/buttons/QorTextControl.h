// The text control: a label and a one-line input that starts 5 pixels after
// the label. It queues its identifier, ":" and the text when the user
// commits it: Return, or leaving the input after changing it.
#pragma once

#include <QLineEdit>

#include "gui/module/buttons/QorLabelledField.h"

class QorTextControl : public QorLabelledField<QLineEdit> {
public:
    QorTextControl(const QString &name, const QString &label, const QString &text, QWidget *parent);
    void SetLabel(const QString &label) override;
    QString Text() const { return field->text(); }
    void SetText(const QString &text) { field->setText(text); }
    void SetPassword(bool hidden) { field->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal); }
    QSize sizeHint() const override;
    QString Describe() const override;

protected:
    int Divider() const override;

private:
    // Where the input starts in a control wide enough: 5 pixels after the
    // label's text.
    int InputX() const;
};
