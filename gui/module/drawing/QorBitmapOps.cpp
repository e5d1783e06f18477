// The bitmap, canvas and image operations of the application object:
// off-screen bitmaps (new, copied from a bitmap or canvas, from the desktop's
// icons, from the screen), drawing them, removing and saving them, canvases,
// and image files drawn into any target. They run on the interpreter thread.
#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorList.h"
#include "gui/module/drawing/QorBitmapView.h"
#include "gui/module/drawing/QorImages.h"
#include "gui/module/drawing/QorTargets.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Handed to find_target together with tkAny wherever a drawing may go to a view, a bitmap or a
// canvas.
const char *const any_target = "VIEW, BITMAP or CANVAS";

// Pixels a bitmap or canvas may have: each side 1 to 32767, at most
// 8192 by 8192 in all (256 MB).
bool valid_size(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height)) return false;
    if (width < 1 || height < 1 || width > 32767 || height > 32767) return false;
    // Fractions are cut here just as int() cuts them in new_bitmap, so the area tested is the area
    // allocated. The product is taken in double and cannot overflow: 32767 by 2048 still passes,
    // 32767 by 2049 does not.
    return std::trunc(width) * std::trunc(height) <= 8192.0 * 8192.0;
}

// A new transparent bitmap of that size, or a GUI error.
std::shared_ptr<QorSurface> new_bitmap(QorInterface *app, const char *id, double width, double height) {
    drawing_of(app);
    if (!valid_size(width, height)) {
        app->ErrorGen("Invalid bitmap size");
        return nullptr;
    }
    auto bitmap = std::make_shared<QorSurface>(id, int(width), int(height), Qt::transparent);
    // Qt hands back a null image when it cannot allocate the pixels, and its size is empty. That
    // failure gets the same message as a size out of range.
    if (bitmap->Size().isEmpty()) {
        app->ErrorGen("Invalid bitmap size");
        return nullptr;
    }
    return bitmap;
}

// A bitmap of size by size holding image scaled to the whole of it.
void add_scaled(QorInterface *app, const char *id, int size, const QImage &image) {
    auto bitmap = new_bitmap(app, id, size, size);
    // Without an image the bitmap is still added, fully transparent, so a file or type that has no
    // icon gives an empty bitmap instead of an error.
    if (!image.isNull()) {
        QorDrawRecord record;
        record.kind = rkScaledBitmap;
        // The second corner belongs to the rectangle, since covered() adds one to the difference:
        // for size 32 the corner is 31 and 32 pixels are filled.
        record.x[1] = record.y[1] = size - 1;
        record.bitmap = image;
        bitmap->Paint(record);
    }
    add_bitmap(app, bitmap);
}

// The desktop's icon of a file, or of a file type, at size pixels (a null
// image when it has none). GUI thread.
QImage file_icon(const char *path, int size) {
    QFileIconProvider icons;
    // QIcon may return a pixmap smaller than asked for; add_scaled stretches it to the full size
    // afterwards.
    return icons.icon(QFileInfo(qtext(path))).pixmap(size, size).toImage();
}

QImage type_icon(const char *type, int size) {
    QMimeType mime = QMimeDatabase().mimeTypeForName(qtext(type));
    if (!mime.isValid()) return QImage();
    // The type's own icon is tried first and the generic one of its family second. If the theme
    // has neither, the icon is null and so is the image returned.
    QIcon icon = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
    return icon.pixmap(size, size).toImage();
}

// "copy" or "alpha"; false after "Unknown option".
bool bitmap_mode(QorInterface *app, const char *mode, bool *copy) {
    *copy = has_keyword(mode, "copy");
    // The copy test comes first, so it wins when a mode satisfies both tests.
    if (*copy || has_keyword(mode, "alpha")) return true;
    app->ErrorGen("Unknown option");
    return false;
}

std::shared_ptr<QorSurface> lookup_bitmap(QorInterface *app, const char *id) {
    auto bitmap = find_bitmap(app, id);
    if (!bitmap) app->Error(id, "BITMAP");
    return bitmap;
}

// Draws pixels at a point (two coordinates) or into a rectangle (four):
// recorded by a view (which always blends), painted into a bitmap or canvas.
void draw_pixels(const QorTarget &target, const QImage &pixels, bool copy,
                 std::initializer_list<double> coordinates) {
    QorDrawRecord record;
    // Two coordinates keep the image's own size with its top left corner at the point; four scale
    // it to a rectangle that includes both corners.
    record.kind = coordinates.size() == 2 ? rkBitmap : rkScaledBitmap;
    record.bitmap = pixels;
    record.copy = copy && !target.list;
    set_points(record, coordinates);
    // A coordinate that is not a number drops the drawing without an error; larger values are
    // first clamped by sane_points.
    if (sane_points(record, int(coordinates.size()))) target.Draw(std::move(record));
}

int draw_image(QorInterface *app, const char *path, const char *targetId, std::initializer_list<double> coordinates) {
    QImage image;
    QorLoadResult loaded = load_image(qtext(path), drawing_of(app).programFolder, image);
    // A failed load returns its code before the target is looked up, so an unknown target goes
    // unreported in that case.
    if (loaded != loadDone) return loaded;
    QorTarget target = find_target(app, targetId, tkAny, any_target);
    // This is the format that surfaces and view pictures use, so a record that is replayed later
    // needs no conversion each time.
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    draw_pixels(target, pixels, false, coordinates);
    return loadDone;
}

}  // namespace

// ------------------------------------------------------------- bitmaps

void QorInterface::Bitmap(double width, double height, const char *id) {
    add_bitmap(this, new_bitmap(this, id, width, height));
}

void QorInterface::BitmapGet(double x1, double y1, double x2, double y2, const char *newId, const char *sourceId) {
    QorTarget source = find_target(this, sourceId, tkBitmap | tkCanvas, "BITMAP or CANVAS");
    QSize size = source.surface->Size();
    double corners[4] = {x1, y1, x2, y2};
    // The last valid corner is the size minus one: a bitmap 100 pixels wide takes x2 up to 99. NaN
    // and infinity count as out of bounds.
    bool inside = std::all_of(corners, corners + 4, [](double c) { return std::isfinite(c) && c >= 0; }) &&
                  x1 <= x2 && y1 <= y2 && x2 <= size.width() - 1 && y2 <= size.height() - 1;
    if (!inside) return ErrorGen("Out of bounds");
    // A QRect made of two points includes both, so 0 to 9 copies ten pixels. The values are not
    // negative here, so int() rounds them down.
    QRect region{QPoint(int(x1), int(y1)), QPoint(int(x2), int(y2))};
    // The new bitmap gets pixels of its own and starts with the plain font; the colours and font
    // of the source's pen are not taken over.
    add_bitmap(this, std::make_shared<QorSurface>(newId, source.surface->Copy(region)));
}

void QorInterface::BitmapGet(double size, const char *newId, const char *path) {
    drawing_of(this);
    if (!valid_size(size, size)) return ErrorGen("Invalid bitmap size");
    QImage icon;
    // The lambda fills icon by reference and add_scaled reads it next, so this relies on on_gui
    // returning only after the lambda has run.
    on_gui(this, [&] { icon = file_icon(path, int(size)); });
    add_scaled(this, newId, int(size), icon);
}

void QorInterface::BitmapGetIcon(const char *newId, const char *option, const char *argument) {
    drawing_of(this);
    QImage icon;
    int size;
    if (has_keyword(option, "Path")) {
        size = 32;
        on_gui(this, [&] { icon = file_icon(argument, size); });
    } else if (has_keyword(option, "Mime")) {
        // Plain Mime gives 16 pixels and Mime32 gives 32; a path icon is 32 pixels wide.
        size = has_keyword(option, "Mime32") ? 32 : 16;
        on_gui(this, [&] { icon = type_icon(argument, size); });
    } else {
        return ErrorGen("Unknown option");
    }
    add_scaled(this, newId, size, icon);
}

void QorInterface::Screenshot(double x1, double y1, double x2, double y2, const char *newId) {
    drawing_of(this);
    // The comparison is negated so that NaN is refused too. Both corners are included: 0 to 99
    // asks for 100 pixels.
    if (!(x1 <= x2 && y1 <= y2) || !valid_size(x2 - x1 + 1, y2 - y1 + 1)) return ErrorGen("Invalid bitmap size");
    QRect area = frame_rect(x1, y1, x2, y2);
    QImage shot;
    on_gui(this, [&] {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    });
    // The image is null both when there is no primary screen and when the platform yields no
    // pixels.
    if (shot.isNull()) return ErrorGen("Unable to take a screenshot");
    add_bitmap(this, std::make_shared<QorSurface>(newId, shot));
}

void QorInterface::BitmapDraw(double x, double y, const char *bitmapId, const char *mode, const char *targetId) {
    bool copy = false;
    if (!bitmap_mode(this, mode, &copy)) return;
    auto bitmap = lookup_bitmap(this, bitmapId);
    QorTarget target = find_target(this, targetId, tkAny, any_target);
    // Copy() takes and releases the bitmap's lock before the target takes its own, so a bitmap can
    // be drawn into itself without locking one mutex twice. The copied image keeps the old pixels
    // while the target's change.
    draw_pixels(target, bitmap->Copy(), copy, {x, y});
}

void QorInterface::BitmapDraw(double x1, double y1, double x2, double y2, const char *bitmapId, const char *mode,
                              const char *targetId) {
    bool copy = false;
    if (!bitmap_mode(this, mode, &copy)) return;
    auto bitmap = lookup_bitmap(this, bitmapId);
    QorTarget target = find_target(this, targetId, tkAny, any_target);
    draw_pixels(target, bitmap->Copy(), copy, {x1, y1, x2, y2});
}

void QorInterface::BitmapRemove(const char *id) {
    auto &bitmaps = drawing_of(this).bitmaps;
    auto found = std::find_if(bitmaps.begin(), bitmaps.end(), [id](const auto &b) { return b->name == id; });
    if (found == bitmaps.end()) return Error(id, "BITMAP");
    // Drawings already recorded in a view keep showing the bitmap, because each record holds an
    // image of its own.
    bitmaps.erase(found);
    viewList->Changed();
}

int QorInterface::BitmapSave(const char *id, const char *path, const char *type) {
    const char *format = image_format(type);
    // The type is checked before the bitmap is looked up. The answer is 0 when the file was saved
    // and 1 for an unknown type or a failed write.
    if (!format) {
        ErrorGen("Unknown type");
        return 1;
    }
    auto bitmap = lookup_bitmap(this, id);
    return save_image(exported_pixels(bitmap->Copy()), format, qtext(path)) ? 0 : 1;
}

// ------------------------------------------------------ canvas, images

void QorInterface::Canvas(double x1, double y1, double x2, double y2, const char *id, const char *view) {
    drawing_of(this);
    QRect frame = frame_rect(x1, y1, x2, y2);
    on_gui(this, [&] {
        QorView *parent = lookup_view(this, view);
        if (!parent) return;
        if (!valid_size(frame.width(), frame.height())) return ErrorGen("Invalid bitmap size");
        // The constructor registers the canvas through add_canvas and its destructor withdraws it,
        // so the pointer need not be kept here.
        auto *canvas = new QorBitmapView(frame, qtext(id), parent, this);
        canvas->PlaceNew(frame, follow::RIGHT_BOTTOM);
    });
}

int QorInterface::CreateImage(double x, double y, const char *path, const char *target) {
    return draw_image(this, path, target, {x, y});
}

int QorInterface::CreateImage(double x1, double y1, double x2, double y2, const char *path, const char *target) {
    return draw_image(this, path, target, {x1, y1, x2, y2});
}

// Vector images are not drawn: the answer says so.
int QorInterface::CreateSVG(double, double, double, double, const char *, const char *) { return 2; }
