// The drawing list of a view, the pixel surface of a bitmap or canvas, and
// the bookkeeping of what their widgets have to repaint.
#include "gui/module/drawing/QorDrawList.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// Past this many separate areas the repaint takes their bounding box.
const size_t max_areas = 32;

void prepare(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

}  // namespace

// -------------------------------------------------------- dirty areas

QEvent::Type QorDirtyArea::UpdateEvent() {
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void QorDirtyArea::Add(const QRectF &area) {
    if (!widget || area.isEmpty()) return;
    if (!whole) {
        areas.push_back(area.toAlignedRect());
        if (areas.size() > max_areas) {
            QRect box;
            for (const QRect &a : areas) box |= a;
            areas.assign(1, box);
        }
    }
    if (!posted) {
        posted = true;
        QCoreApplication::postEvent(widget, new QEvent(UpdateEvent()));
    }
}

void QorDirtyArea::AddAll() {
    whole = true;
    areas.clear();
    Add(QRectF(0, 0, 1, 1));
}

void QorDirtyArea::Watch(QObject *watcher) {
    widget = watcher;
    posted = false;
}

std::vector<QRect> QorDirtyArea::Take(bool *all) {
    *all = whole;
    whole = posted = false;
    std::vector<QRect> taken;
    taken.swap(areas);
    return taken;
}

// -------------------------------------------------------- drawing list

QorDrawList::QorDrawList(const QColor &panel) {
    pen.font = plain_font();
    QorDrawRecord high, low;
    high.kind = rkHighColor;
    high.color = QColor(0, 0, 0);
    low.kind = rkLowColor;
    low.color = panel;
    apply_to_pen(pen, high);
    apply_to_pen(pen, low);
    records.push_back(std::move(high));
    records.push_back(std::move(low));
}

void QorDrawList::Add(QorDrawRecord &&record) {
    std::lock_guard<std::mutex> hold(lock);
    dirty.Add(record_bounds(record, pen));
    apply_to_pen(pen, record);
    records.push_back(std::move(record));
}

void QorDrawList::Clear(int alpha) {
    std::lock_guard<std::mutex> hold(lock);
    records.clear();
    QorDrawRecord low, high, font;
    low.kind = rkLowColor;
    low.color = pen.low;
    low.color.setAlpha(alpha);
    high.kind = rkHighColor;
    high.color = pen.high;
    high.color.setAlpha(alpha);
    font.kind = rkFont;
    font.font = pen.font;
    for (QorDrawRecord *r : {&low, &high, &font}) {
        apply_to_pen(pen, *r);
        records.push_back(std::move(*r));
    }
    dirty.AddAll();
}

QorPen QorDrawList::Pen() {
    std::lock_guard<std::mutex> hold(lock);
    return pen;
}

int QorDrawList::Count() {
    std::lock_guard<std::mutex> hold(lock);
    return int(records.size());
}

void QorDrawList::Watch(QObject *widget) {
    std::lock_guard<std::mutex> hold(lock);
    dirty.Watch(widget);
}

bool QorDrawList::Watched() {
    std::lock_guard<std::mutex> hold(lock);
    return dirty.Watched();
}

void QorDrawList::Replay(QPainter &painter) {
    std::lock_guard<std::mutex> hold(lock);
    prepare(painter);
    QorPen replay;
    replay.font = plain_font();
    painter.setFont(replay.font);
    for (const QorDrawRecord &record : records) paint_record(painter, replay, record);
}

std::vector<QRect> QorDrawList::TakeDirty(bool *all) {
    std::lock_guard<std::mutex> hold(lock);
    return dirty.Take(all);
}

// ------------------------------------------------------------- surfaces

QorSurface::QorSurface(const std::string &id, int width, int height, const QColor &fill)
    : name(id), pixels(width, height, QImage::Format_ARGB32_Premultiplied) {
    pixels.fill(fill);
    pen.font = plain_font();
}

QorSurface::QorSurface(const std::string &id, const QImage &image)
    : name(id), pixels(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
    pen.font = plain_font();
}

void QorSurface::Paint(const QorDrawRecord &record) {
    std::lock_guard<std::mutex> hold(lock);
    if (record.kind == rkHighColor || record.kind == rkLowColor || record.kind == rkFont) {
        apply_to_pen(pen, record);
        return;
    }
    QPainter painter(&pixels);
    prepare(painter);
    painter.setFont(pen.font);
    paint_record(painter, pen, record);
    painter.end();
    dirty.Add(record_bounds(record, pen));
}

QorPen QorSurface::Pen() {
    std::lock_guard<std::mutex> hold(lock);
    return pen;
}

void QorSurface::SetPen(const QorPen &to) {
    std::lock_guard<std::mutex> hold(lock);
    pen = to;
}

QSize QorSurface::Size() {
    std::lock_guard<std::mutex> hold(lock);
    return pixels.size();
}

QImage QorSurface::Copy(const QRect &region) {
    std::lock_guard<std::mutex> hold(lock);
    return pixels.copy(region);
}

QImage QorSurface::Copy() {
    std::lock_guard<std::mutex> hold(lock);
    return pixels;
}

void QorSurface::Watch(QObject *widget) {
    std::lock_guard<std::mutex> hold(lock);
    dirty.Watch(widget);
}

bool QorSurface::Watched() {
    std::lock_guard<std::mutex> hold(lock);
    return dirty.Watched();
}

void QorSurface::Show(QPainter &painter, const QRect &area) {
    std::lock_guard<std::mutex> hold(lock);
    painter.drawImage(area.topLeft(), pixels, area);
}

std::vector<QRect> QorSurface::TakeDirty(bool *all) {
    std::lock_guard<std::mutex> hold(lock);
    return dirty.Take(all);
}

QImage exported_pixels(const QImage &image) {
    QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); y++) {
        QRgb *row = reinterpret_cast<QRgb *>(plain.scanLine(y));
        for (int x = 0; x < plain.width(); x++)
            if (qAlpha(row[x]) == 0) row[x] = qRgba(255, 255, 255, 0);
    }
    return plain;
}
