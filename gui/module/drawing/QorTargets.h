// The drawing family's part of the application object: the drawing state
// every target shares, the off-screen bitmaps and the canvases, and the
// lookup of drawing targets. Drawing runs on the interpreter thread; the
// lookup goes to the GUI thread only for an identifier it has not seen since
// the registry or the lists last changed.
#pragma once

#include "gui/module/drawing/QorDrawList.h"

#include <QPointer>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QorInterface;
class QorView;
class QorBitmapView;

// What an identifier names for drawing: a view (its list), or a bitmap or
// canvas (its pixels).
struct QorTarget {
    std::shared_ptr<QorDrawList> list;
    std::shared_ptr<QorSurface> surface;
    QPointer<QWidget> view;  // the QorView, GUI thread only
    bool canvas = false;
    bool IsBitmap() const { return surface && !canvas; }
    explicit operator bool() const { return list || surface; }
    // Records the record into the list, or paints it into the pixels.
    void Draw(QorDrawRecord &&record) const;
};

// Which kinds a lookup accepts, in the order they are tried.
enum QorTargetKinds { tkView = 1, tkBitmap = 2, tkCanvas = 4, tkAny = 7 };

struct QorDrawing {
    QorDrawState state;

    // Bitmaps in creation order; the interpreter thread changes the list,
    // the GUI thread reads it only while the interpreter waits for it.
    std::vector<std::shared_ptr<QorSurface>> bitmaps;
    // Canvases in creation order (GUI thread, under the lock).
    std::mutex canvasLock;
    std::vector<QorBitmapView *> canvases;

    // The last identifier looked up, and what it named.
    struct Found {
        std::string id;
        int kinds = 0;
        unsigned generation = ~0u;
        QorTarget target;
    } last;

    // The folder relative image paths are tried in first ("" when none).
    QString programFolder;
};

// The family's state (created with the GUI on first use).
QorDrawing &drawing_of(QorInterface *app);

// Lookup C and its narrower forms: the first view, bitmap or canvas of the
// accepted kinds named id; Error(id, typeName) (or "Unable to lock window"
// for a view or canvas outside a window) when there is none, which stops the
// program. Interpreter thread.
QorTarget find_target(QorInterface *app, const char *id, int kinds, const char *typeName);

// The first bitmap named id; nullptr when none (no report).
std::shared_ptr<QorSurface> find_bitmap(QorInterface *app, const char *id);

// Appends a bitmap to the list (interpreter thread).
void add_bitmap(QorInterface *app, std::shared_ptr<QorSurface> bitmap);

// The first canvas named id; nullptr when none (GUI thread).
QorBitmapView *find_canvas(QorInterface *app, const char *id);

// The canvas list's part of the canvases' lives (GUI thread).
void add_canvas(QorInterface *app, QorBitmapView *canvas);
void forget_canvas(QorInterface *app, QorBitmapView *canvas);
