// Finding drawing targets: the registered view, then the off-screen bitmap,
// then the canvas of an identifier, remembered on the interpreter thread
// while nothing is registered, removed or created.
#include "gui/module/drawing/QorTargets.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorList.h"
#include "gui/module/drawing/QorBitmapView.h"
#include "gui/module/views/QorView.h"
#include "gui/module/views/QorWindow.h"

#include <QFileInfo>

#include <algorithm>

// The first call brings the GUI up before it allocates the state; later calls only return it. An
// empty main file name leaves programFolder empty, while "/a/b/prog" gives "/a/b".
QorDrawing &drawing_of(QorInterface *app) {
    if (!app->drawing) {
        ensure_gui(app);
        app->drawing = new QorDrawing;
        if (*app->MainFileName())
            app->drawing->programFolder = QFileInfo(qtext(app->MainFileName())).absolutePath();
    }
    return *app->drawing;
}

namespace {

// A widget without a parent is its own window(), so unless it is itself a QorWindow the cast
// yields null and the lookup reports it.
bool in_window(QWidget *widget) { return dynamic_cast<QorWindow *>(widget->window()) != nullptr; }

// Lookup C on the GUI thread (the interpreter waits meanwhile).
QorTarget search(QorInterface *app, const char *id, int kinds, const char *typeName) {
    QorTarget found;
    if (kinds & tkView) {
        // A registered widget of another class fails the cast and falls through to the bitmaps and
        // canvases instead of ending the search.
        if (auto *view = dynamic_cast<QorView *>(app->viewList->GetView(id))) {
            if (!in_window(view)) {
                app->ErrorGen("Unable to lock window");
                return found;
            }
            found.list = view->drawList;
            found.view = view;
            return found;
        }
    }
    if (kinds & tkBitmap) {
        if (auto bitmap = find_bitmap(app, id)) {
            found.surface = bitmap;
            return found;
        }
    }
    if (kinds & tkCanvas) {
        if (QorBitmapView *canvas = find_canvas(app, id)) {
            if (!in_window(canvas)) {
                app->ErrorGen("Unable to lock window");
                return found;
            }
            found.surface = canvas->surface;
            // Bitmaps and canvases both fill surface; this flag alone tells them apart, and gone()
            // relies on it to leave bitmaps out of its test.
            found.canvas = true;
            return found;
        }
    }
    app->Error(id, typeName);
    return found;
}

// A view or canvas that went without a change of the registry.
bool gone(const QorTarget &target) {
    if (target.list) return !target.list->Watched();
    return !target.IsBitmap() && !target.surface->Watched();
}

}  // namespace

// A list takes the record over by move and keeps it; a surface paints from it at once and only
// reads it.
void QorTarget::Draw(QorDrawRecord &&record) const {
    if (list)
        list->Add(std::move(record));
    else
        surface->Paint(record);
}

QorTarget find_target(QorInterface *app, const char *id, int kinds, const char *typeName) {
    QorDrawing &drawing = drawing_of(app);
    QorDrawing::Found &last = drawing.last;
    // Read before the search, so a registry change that arrives during it leaves the remembered
    // entry outdated and the next lookup searches again.
    unsigned generation = app->viewList->Generation();
    // The kinds must match too: a bitmap remembered under tkAny must not answer a lookup that
    // accepts tkView alone.
    if (last.generation == generation && last.kinds == kinds && last.id == id && !gone(last.target))
        return last.target;
    QorTarget found;
    on_gui(app, [&] { found = search(app, id, kinds, typeName); });
    last.id = id;
    last.kinds = kinds;
    last.generation = generation;
    last.target = found;
    return found;
}

std::shared_ptr<QorSurface> find_bitmap(QorInterface *app, const char *id) {
    for (const auto &bitmap : drawing_of(app).bitmaps)
        if (bitmap->name == id) return bitmap;
    return nullptr;
}

void add_bitmap(QorInterface *app, std::shared_ptr<QorSurface> bitmap) {
    drawing_of(app).bitmaps.push_back(std::move(bitmap));
    // Without this a remembered canvas "a" would go on answering tkAny lookups after a bitmap "a",
    // which is tried earlier, was added.
    app->viewList->Changed();
}

QorBitmapView *find_canvas(QorInterface *app, const char *id) {
    // Tests the pointer instead of calling drawing_of, so asking for a canvas does not create the
    // state.
    if (!app->drawing) return nullptr;
    std::lock_guard<std::mutex> hold(app->drawing->canvasLock);
    for (QorBitmapView *canvas : app->drawing->canvases)
        if (canvas->objectName() == qtext(id)) return canvas;
    return nullptr;
}

void add_canvas(QorInterface *app, QorBitmapView *canvas) {
    // Unlike find_canvas this does not test the pointer: drawing_of must have run before a canvas
    // is added.
    QorDrawing &drawing = *app->drawing;
    std::lock_guard<std::mutex> hold(drawing.canvasLock);
    drawing.canvases.push_back(canvas);
    app->viewList->Changed();
}

void forget_canvas(QorInterface *app, QorBitmapView *canvas) {
    QorDrawing &drawing = *app->drawing;
    std::lock_guard<std::mutex> hold(drawing.canvasLock);
    drawing.canvases.erase(std::remove(drawing.canvases.begin(), drawing.canvases.end(), canvas),
                           drawing.canvases.end());
    app->viewList->Changed();
}
