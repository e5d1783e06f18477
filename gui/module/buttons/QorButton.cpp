// The push button and the operation that creates one in a view.
#include "gui/module/buttons/QorButton.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

// A click queues the button's identifier followed by "|", so a button named ok yields "ok|".
// CreateButton finds the view first and creates nothing without one, then builds the button with
// an empty frame and leaves its placing to PlaceNew.
QorButton::QorButton(const QRect &frame, const QString &name, const QString &label, QWidget *parent)
    : QorWidget(frame, name, button_label(label), parent) {
    connect(this, &QPushButton::clicked, this, [this] { Queue(Identifier() + "|"); });
}

void QorInterface::CreateButton(double x1, double y1, double x2, double y2, const char *id, const char *label,
                                const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *button = new QorButton(QRect(), qtext(id), qtext(label), parent);
    button->PlaceNew(frame_rect(x1, y1, x2, y2), follow::RIGHT_BOTTOM);
}
