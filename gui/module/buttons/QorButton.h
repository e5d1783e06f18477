// The push button: a Qt push button on the widget base that queues its
// identifier when clicked.
#pragma once

#include <QPushButton>

#include "gui/module/core/QorWidget.h"

class QorButton : public QorWidget<QPushButton> {
public:
    QorButton(const QRect &frame, const QString &name, const QString &label, QWidget *parent);
};
