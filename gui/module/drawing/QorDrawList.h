// The drawing list of a view and the pixel surface of a bitmap or canvas:
// the two kinds of drawing target. Both are shared between the threads: the
// interpreter thread records or paints under the target's lock, without a
// round trip to the GUI thread, and asks its widget for one repaint of what
// changed; the GUI thread replays or shows them under the same lock.
#pragma once

#include "gui/module/drawing/QorDrawing.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QRect>

#include <mutex>
#include <string>
#include <vector>

// The parts of a widget waiting to be repainted, and the one event that asks
// the widget to repaint them (posted again only after the widget took them).
class QorDirtyArea {
public:
    // The event a watching widget gets; it then calls TakeDirty().
    static QEvent::Type UpdateEvent();

    // Called with the owner's lock held.
    void Add(const QRectF &area);
    void AddAll();
    void Watch(QObject *widget);
    bool Watched() const { return widget != nullptr; }
    std::vector<QRect> Take(bool *all);

private:
    QObject *widget = nullptr;
    bool posted = false;
    bool whole = false;
    std::vector<QRect> areas;
};

// The drawing list of one view. It starts with the high colour black and
// the low colour of the panel. Records are kept in blocks that never move,
// so that the GUI thread paints them while the interpreter thread appends
// more; it holds the lock only to see how many there are. The view shows a
// picture of the list, to which each repaint adds what was recorded since
// the last one: repainting a long list costs no more than copying that
// picture. The picture is painted anew only after a flush, when the view
// changes its size or background, or when it is new.
class QorDrawList {
public:
    explicit QorDrawList(const QColor &panel);

    // Interpreter thread: appends a record and marks its figure for repaint.
    void Add(QorDrawRecord &&record);
    // Deletes every record but keeps the colours (with the given alpha) and
    // the font for what is drawn next; the whole view is repainted.
    void Clear(int alpha);
    // The colours and font the next record is drawn with.
    QorPen Pen();

    // GUI thread: the widget that shows the list (nullptr when it goes).
    void Watch(QObject *widget);
    bool Watched();
    // Paints the list over the background on a widget of that size.
    void Show(QPainter &painter, const QSize &size, qreal pixelRatio, const QColor &background);
    std::vector<QRect> TakeDirty(bool *all);

private:
    static const size_t block_size = 256;
    struct Block {
        QorDrawRecord records[block_size];
    };

    std::mutex lock;
    std::vector<std::shared_ptr<Block>> blocks;
    size_t count = 0;
    unsigned clears = 0;  // the picture is painted anew after a clear
    QorPen pen;           // as of the last record
    QorDirtyArea dirty;

    // GUI thread only: the picture and how much of the list it shows.
    QImage picture;
    size_t pictured = 0;
    unsigned picturedClears = 0;
    QColor pictureBackground;
    QorPen picturePen;

    void Append(QorDrawRecord &&record);
};

// The pixels of an off-screen bitmap or of a canvas, with the colours and
// font drawn with. Bitmaps keep premultiplied pixels (fast to paint); a
// fully transparent pixel stands for transparent white wherever pixels
// leave the surface.
class QorSurface {
public:
    QorSurface(const std::string &name, int width, int height, const QColor &fill);
    explicit QorSurface(const std::string &name, const QImage &pixels);

    const std::string name;

    // Interpreter thread: paints a record (colour and font records only
    // change the pen).
    void Paint(const QorDrawRecord &record);
    QorPen Pen();
    void SetPen(const QorPen &pen);
    QSize Size();
    // A copy of the region (pixels inside the surface), or of everything.
    QImage Copy(const QRect &region);
    QImage Copy();

    // GUI thread: the canvas widget that shows it.
    void Watch(QObject *widget);
    bool Watched();
    void Show(QPainter &painter, const QRect &area);
    std::vector<QRect> TakeDirty(bool *all);

private:
    std::mutex lock;
    QImage pixels;
    QorPen pen;
    QorDirtyArea dirty;
};

// Pixels for a file or another program: premultiplied pixels back to plain
// ARGB, every fully transparent one as transparent white.
QImage exported_pixels(const QImage &image);
