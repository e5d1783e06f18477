// The text control: a label and a one-line input that starts 5 pixels after
// the label. It queues its identifier, ":" and the text when the user
// commits it: Return, or leaving the input after changing it.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "gui/module/buttons/QorControl.h"
#include "gui/module/core/QorWidget.h"

class QorTextControl : public QorWidget<QWidget>, public QorControl {
public:
    QorTextControl(const QString &name, const QString &label, const QString &text, QWidget *parent);
    void SetLabel(const QString &label) override;
    QString Text() const { return input->text(); }
    void SetText(const QString &text) { input->setText(text); }
    void SetPassword(bool hidden) { input->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal); }
    QLineEdit *Input() const { return input; }
    QSize sizeHint() const override;
    QString Describe() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *label;
    QLineEdit *input;
    int Divider() const;
};
