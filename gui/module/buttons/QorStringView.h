// The static text: a label of plain text with its alignment.
#pragma once

#include <QLabel>

#include "gui/module/core/QorWidget.h"

class QorStringView : public QorWidget<QLabel> {
public:
    QorStringView(const QRect &frame, const QString &name, const QString &text, QWidget *parent);
    QString Describe() const override;
};
