// The drawing list of a view, the pixel surface of a bitmap or canvas, and
// the bookkeeping of what their widgets have to repaint.
#include "gui/module/drawing/QorDrawList.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// Past this many separate areas the repaint takes their bounding box.
const size_t max_areas = 32;

// Render hints belong to one painter, so each new painter on a picture or surface has to pass
// through here before it paints records.
void prepare(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

}  // namespace

// -------------------------------------------------------- dirty areas

QEvent::Type QorDirtyArea::UpdateEvent() {
    // The static makes the registration happen once, so the sender and the widgets compare the
    // same event number.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void QorDirtyArea::Add(const QRectF &area) {
    // Nothing is gathered while no widget watches, so an off-screen bitmap does not pile up areas.
    if (!widget || area.isEmpty()) return;
    if (!whole) {
        // Rounds outwards, so pixels touched only in part are repainted too: 1.5 to 3.5 becomes 1
        // to 4.
        areas.push_back(area.toAlignedRect());
        // The 33rd area folds all of them into one box, and counting goes on from one.
        if (areas.size() > max_areas) {
            QRect box;
            for (const QRect &a : areas) box |= a;
            areas.assign(1, box);
        }
    }
    // The flag stays set until Take(), so a thousand records added in between cost one event. Qt
    // owns the event once posted, and postEvent may be called from any thread.
    if (!posted) {
        posted = true;
        QCoreApplication::postEvent(widget, new QEvent(UpdateEvent()));
    }
}

void QorDirtyArea::AddAll() {
    whole = true;
    areas.clear();
    // With whole already set the rectangle is not stored; it only has to be non-empty to get past
    // the first test and post the event.
    Add(QRectF(0, 0, 1, 1));
}

void QorDirtyArea::Watch(QObject *watcher) {
    widget = watcher;
    posted = false;
}

std::vector<QRect> QorDirtyArea::Take(bool *all) {
    *all = whole;
    // Clearing posted lets the next Add() send an event again.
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
    // The start colours are stored as records as well, because Show() replays from a fresh pen and
    // would not know them otherwise.
    Append(std::move(high));
    Append(std::move(low));
}

// With the lock held.
void QorDrawList::Append(QorDrawRecord &&record) {
    // The pen must be updated before the record is moved away. Record 255 then fills the last slot
    // of the first block, and record 256 opens the second.
    apply_to_pen(pen, record);
    if (count % block_size == 0) blocks.push_back(std::make_shared<Block>());
    blocks.back()->records[count % block_size] = std::move(record);
    count++;
}

void QorDrawList::Add(QorDrawRecord &&record) {
    std::lock_guard<std::mutex> hold(lock);
    // The bounds of a text depend on the font in force, and they must be read before the record is
    // moved into the list.
    dirty.Add(record_bounds(record, pen));
    Append(std::move(record));
}

void QorDrawList::Clear(int alpha) {
    std::lock_guard<std::mutex> hold(lock);
    QorPen kept = pen;
    // This drops only the list's own references; a Show() under way keeps the old blocks alive
    // through its copy.
    blocks.clear();
    count = 0;
    // The count alone would not reveal a clear once as many new records have been added, so Show()
    // compares this number.
    clears++;
    QorDrawRecord low, high, font;
    low.kind = rkLowColor;
    low.color = kept.low;
    low.color.setAlpha(alpha);
    high.kind = rkHighColor;
    high.color = kept.high;
    high.color.setAlpha(alpha);
    font.kind = rkFont;
    font.font = kept.font;
    Append(std::move(low));
    Append(std::move(high));
    Append(std::move(font));
    dirty.AddAll();
}

QorPen QorDrawList::Pen() {
    std::lock_guard<std::mutex> hold(lock);
    return pen;
}

void QorDrawList::Watch(QObject *widget) {
    std::lock_guard<std::mutex> hold(lock);
    dirty.Watch(widget);
}

bool QorDrawList::Watched() {
    std::lock_guard<std::mutex> hold(lock);
    return dirty.Watched();
}

void QorDrawList::Show(QPainter &painter, const QSize &size, qreal pixelRatio, const QColor &background) {
    std::vector<std::shared_ptr<Block>> seen;
    size_t total;
    unsigned cleared;
    {
        std::lock_guard<std::mutex> hold(lock);
        // Copying the pointers and the count is enough: slots below total are not written again,
        // so they can be painted without the lock.
        seen = blocks;
        total = count;
        cleared = clears;
    }
    QSize pixels = size * pixelRatio;
    if (picture.size() != pixels || picturedClears != cleared || pictureBackground != background) {
        picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(pixelRatio);
        picture.fill(background);
        pictured = 0;
        picturedClears = cleared;
        pictureBackground = background;
        picturePen = QorPen();
        picturePen.font = plain_font();
    }
    if (pictured < total && !picture.isNull()) {
        QPainter onto(&picture);
        prepare(onto);
        // The painter is new, but the font record may have been replayed in an earlier call, so
        // the font comes from picturePen.
        onto.setFont(picturePen.font);
        for (size_t i = pictured; i < total; i++)
            paint_record(onto, picturePen, seen[i / block_size]->records[i % block_size]);
        pictured = total;
    }
    painter.drawImage(QPointF(0, 0), picture);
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
    // Pen records touch no pixels, so they need neither a painter nor a repaint.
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
    // QImage shares its pixels until one side writes; the next Paint() then detaches, and the
    // caller's image stays as it was.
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
        // A non-const scanLine detaches shared pixels, so the caller's image is not altered.
        QRgb *row = reinterpret_cast<QRgb *>(plain.scanLine(y));
        for (int x = 0; x < plain.width(); x++)
            if (qAlpha(row[x]) == 0) row[x] = qRgba(255, 255, 255, 0);
    }
    return plain;
}
