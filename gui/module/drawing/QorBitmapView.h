// The canvas: a view in a window that shows pixels of its own and keeps what
// is drawn into it without a drawing list. It starts black.
#pragma once

#include "gui/module/core/QorWidget.h"
#include "gui/module/drawing/QorDrawList.h"

#include <memory>

class QorInterface;

class QorBitmapView : public QorWidget<QWidget> {
public:
    QorBitmapView(const QRect &frame, const QString &id, QWidget *parent, QorInterface *app);
    ~QorBitmapView() override;

    const std::shared_ptr<QorSurface> surface;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QorInterface *app;
};
