// The canvas widget: shows its pixels where the platform asks for a repaint,
// and repaints what the interpreter thread drew into them.
#include "gui/module/drawing/QorBitmapView.h"

#include "gui/module/drawing/QorTargets.h"

#include <QPaintEvent>
#include <QPainter>

QorBitmapView::QorBitmapView(const QRect &frame, const QString &id, QWidget *parent, QorInterface *owner)
    : QorWidget(frame, id, parent),
      surface(std::make_shared<QorSurface>(id.toStdString(), frame.width(), frame.height(), QColor(0, 0, 0))),
      app(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface->Watch(this);
    add_canvas(app, this);
}

QorBitmapView::~QorBitmapView() {
    surface->Watch(nullptr);
    forget_canvas(app, this);
}

bool QorBitmapView::event(QEvent *event) {
    if (event->type() != QorDirtyArea::UpdateEvent()) return QWidget::event(event);
    bool all = false;
    for (const QRect &area : surface->TakeDirty(&all)) update(area);
    if (all) update();
    return true;
}

void QorBitmapView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    // Beyond the pixels (after the canvas grew with its window) it is black.
    painter.fillRect(event->rect(), Qt::black);
    surface->Show(painter, event->rect());
}
