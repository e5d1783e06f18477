// The check box and the radio button. A check box queues its identifier and
// ":ON" or ":OFF" when the user changes it; a radio button its identifier
// when clicked. Radio buttons of one parent view exclude each other.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "gui/module/buttons/QorControl.h"
#include "gui/module/core/QorWidget.h"

class QorCheckBox : public QorWidget<QCheckBox>, public QorControl {
public:
    QorCheckBox(const QString &name, const QString &label, QWidget *parent);
    void SetLabel(const QString &label) override;
};

class QorRadioButton : public QorWidget<QRadioButton>, public QorControl {
public:
    QorRadioButton(const QString &name, const QString &label, QWidget *parent);
    void SetLabel(const QString &label) override;
    // On turns the others of the view off; off leaves none of them on.
    void SetValue(bool on);
};
