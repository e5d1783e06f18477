// The qi_ bridge functions of the windows, views, messages, mouse and keys:
// each converts its arguments (numbers to ints, labels through _L) and runs
// its operation of the application object on the GUI thread, waiting for it.
// The polling queries first pause on the interpreter thread.
#include "builtins/builtins.h"
#include "gui/bridge/QorGui.h"
#include "gui/bridge/graphic.h"

void qi_OpenWindow(double x1, double y1, double x2, double y2, const char *id, const char *title, QorInterface *app) {
    // The title is translated here, before the call goes over to the GUI thread; id stays as
    // written, because later calls name the window by it.
    const char *shown = _L(title);
    // The lambda copies the pointers, not the text behind them, so id and shown must stay valid
    // until on_gui has returned.
    on_gui(app, [=] { app->OpenWindow(x1, y1, x2, y2, id, shown); });
}

int qi_CloseWindow(const char *id, QorInterface *app) {
    int closed = 0;
    // Captured by reference so that the lambda can store its answer in this frame, which works
    // because on_gui waits for the lambda to finish. If it does not run, the caller gets the 0 set
    // above.
    on_gui(app, [&] { closed = app->CloseWindow(id); });
    return closed;
}

void qi_SetLayout(const char *layout, const char *id, QorInterface *app) {
    on_gui(app, [=] { app->SetLayout(layout, id); });
}

void qi_WindowSet1(const char *option, const char *value, const char *id, QorInterface *app) {
    on_gui(app, [=] { app->WindowSet(option, value, id); });
}

void qi_WindowSet2(const char *option, double r, double g, double b, const char *id, QorInterface *app) {
    // Three ints select the colour overload of WindowSet; qi_WindowSet3 passes two doubles and so
    // reaches a different one. Changing a type or the number of arguments here can silently change
    // the overload.
    int red = clamp_int(r), green = clamp_int(g), blue = clamp_int(b);
    on_gui(app, [=] { app->WindowSet(option, red, green, blue, id); });
}

void qi_WindowSet3(const char *option, double x, double y, const char *id, QorInterface *app) {
    on_gui(app, [=] { app->WindowSet(option, x, y, id); });
}

void qi_WindowSet4(const char *option, const char *id, QorInterface *app) {
    on_gui(app, [=] { app->WindowSet(option, id); });
}

int qi_WindowGet(const char *id, const char *option, QorInterface *app) {
    int result = 0;
    on_gui(app, [&] { result = app->WindowGet(id, option); });
    return result;
}

void qi_View(double x1, double y1, double x2, double y2, const char *id, const char *parentId, QorInterface *app) {
    on_gui(app, [=] { app->View(x1, y1, x2, y2, id, parentId); });
}

void qi_WindowClear(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->WindowClear(id); });
}

void qi_BoxView(double x1, double y1, double x2, double y2, const char *id, const char *label, double borderType,
                const char *parentId, QorInterface *app) {
    const char *shown = _L(label);
    int border = clamp_int(borderType);
    on_gui(app, [=] { app->BoxView(x1, y1, x2, y2, id, shown, border, parentId); });
}

void qi_DropZone(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->DropZone(id); });
}

int qi_ViewGet(const char *id, const char *option, QorInterface *app) {
    int result = 0;
    on_gui(app, [&] { result = app->ViewGet(id, option); });
    return result;
}

std::string qi_CheckMessages(QorInterface *app) {
    ensure_gui(app);
    // The pause stays outside on_gui: a program that polls in a tight loop is slowed on its own
    // thread, while the GUI thread remains free to handle events.
    polling_pause();
    // Runs directly on the calling thread, unlike the mouse and keyboard queries below, which go
    // through on_gui.
    return app->GetMessageString();
}

std::string qi_GetMouseIn(QorInterface *app) {
    ensure_gui(app);
    polling_pause();
    std::string result;
    on_gui(app, [&] { result = app->GetMouseIn(); });
    return result;
}

std::string qi_GetMouseMessages(const char *view, QorInterface *app) {
    ensure_gui(app);
    polling_pause();
    std::string result;
    on_gui(app, [&] { result = app->GetMouseMessages(view); });
    return result;
}

std::string qi_KeyboardMessages(const char *view, QorInterface *app) {
    ensure_gui(app);
    polling_pause();
    std::string result;
    on_gui(app, [&] { result = app->KeyboardMessages(view); });
    return result;
}

int qi_IsMouseIn(const char *view, QorInterface *app) {
    // The caller sees -1 if the lambda stores no answer. There is no polling_pause here, unlike in
    // qi_GetMouseIn.
    int result = -1;
    on_gui(app, [&] { result = app->IsMouseIn(view); });
    return result;
}

void qi_ShortCut(const char *view, const char *spec, const char *text, QorInterface *app) {
    on_gui(app, [=] { app->ShortCut(view, spec, text); });
}

void qi_MouseSet(const char *option, QorInterface *app) {
    on_gui(app, [=] { app->MouseSet(option); });
}
