// The push button: a Qt push button named by the program's identifier that
// queues the identifier when clicked and keeps the mouse state of its view.
#pragma once

#include <QPushButton>

#include "gui/views/QorView.h"

class QorButton : public QPushButton, public QorMouseState {
public:
    QorButton(const QRect &frame, const QString &name, const QString &label, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
