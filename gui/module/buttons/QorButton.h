// The push button: a Qt push button on the widget base that queues its
// identifier when clicked.
#pragma once

#include <QPushButton>

#include "gui/module/buttons/QorControl.h"
#include "gui/module/core/QorWidget.h"

class QorButton : public QorWidget<QPushButton>, public QorControl {
public:
    QorButton(const QRect &frame, const QString &name, const QString &label, QWidget *parent);
    void SetLabel(const QString &label) override { setText(button_label(label)); }
};
