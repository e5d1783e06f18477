// The windows and views family: the handlers of its command kinds and the
// wrappers of its function codes (each pops its arguments, last first,
// names its line and calls one bridge), and the qi_ bridges (each converts
// its arguments and runs one operation of the application object on the GUI
// thread, waiting for it; the polling queries first pause on the
// interpreter thread).
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"

// ------------------------------------------------------ windows and views

QOR_HANDLER(openwin) {
    const char *title = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_OpenWindow(x1, y1, x2, y2, id, title, app);
    // The count goes up after the bridge has returned, so the GUI thread has already run the open
    // operation by then.
    host->windows_opened(1);
}

QOR_HANDLER(closewin) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    // Only a result of exactly 1 lowers the count. With any other result the number of open
    // windows stays as it was, which keeps a failed close from being counted.
    if (qi_CloseWindow(id, app) == 1) host->windows_opened(-1);
}

QOR_HANDLER(setlayout) {
    // The id is the last argument of the command and comes off first, while the bridge takes the
    // layout first.
    const char *id = text_arg(), *layout = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetLayout(layout, id, app);
}

// WINDOW SET forms pass their first argument (the window) last.
QOR_HANDLER(winset1) {
    const char *value = text_arg(), *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowSet1(option, value, id, app);
}

QOR_HANDLER(winset2) {
    // The window id comes off first here, before the colour and the option, whereas winset1,
    // winset3 and winset4 take it last. The four handlers cannot share one popping sequence.
    const char *id = text_arg();
    double b = number_arg(), g = number_arg(), r = number_arg();
    const char *option = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowSet2(option, r, g, b, id, app);
}

QOR_HANDLER(winset3) {
    double y = number_arg(), x = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowSet3(option, x, y, id, app);
}

QOR_HANDLER(winset4) {
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowSet4(option, id, app);
}

QOR_HANDLER(view) {
    const char *parent = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_View(x1, y1, x2, y2, id, parent, app);
}

QOR_HANDLER(winclear) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowClear(id, app);
}

QOR_HANDLER(boxview) {
    // Numbers and texts alternate here, so the border has to be taken between the two texts parent
    // and label. Each call must ask for the kind of value that is next on the stack.
    const char *parent = text_arg();
    double border = number_arg();
    const char *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_BoxView(x1, y1, x2, y2, id, label, border, parent, app);
}

QOR_HANDLER(dropzone) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_DropZone(id, app);
}

// ------------------------------------------------- shortcuts and mouse

QOR_HANDLER(shortcut) {
    const char *text = text_arg(), *spec = text_arg(), *view = text_arg();
    if (!ready(cmd, app)) return;
    qi_ShortCut(view, spec, text, app);
}

QOR_HANDLER(mouseset) {
    const char *option = text_arg();
    if (!ready(cmd, app)) return;
    qi_MouseSet(option, app);
}

// -------------------------------------------------------- the functions

QOR_WRAPPER(getmessages) { result_text(qi_CheckMessages(app)); }

QOR_WRAPPER(getmousein) { result_text(qi_GetMouseIn(app)); }

QOR_WRAPPER(getmousemessages) {
    result_text(qi_GetMouseMessages(text_of(args, 0), app));
}

QOR_WRAPPER(keyboardmessages) {
    result_text(qi_KeyboardMessages(text_of(args, 0), app));
}

QOR_WRAPPER(ismousein) {
    result_number(qi_IsMouseIn(text_of(args, 0), app));
}

QOR_WRAPPER(windowgetnum) {
    result_number(qi_WindowGet(text_of(args, 0), text_of(args, 1), app));
}

QOR_WRAPPER(viewgetnum) {
    result_number(qi_ViewGet(text_of(args, 0), text_of(args, 1), app));
}

// ---------------------------------------------------------------- bridges

void qi_OpenWindow(double x1, double y1, double x2, double y2, const char *id, const char *title, QorInterface *app) {
    // The title is translated on the interpreter thread before the hand-over. Only the pointer is
    // captured, so the translated text must remain valid until the GUI thread has used it.
    const char *shown = translated(title);
    on_gui(app, [=] { app->OpenWindow(x1, y1, x2, y2, id, shown); });
}

int qi_CloseWindow(const char *id, QorInterface *app) {
    int closed = 0;
    // CloseWindow's answer is carried back through the reference, and closewin uses it to decide
    // whether the window count drops. The 0 set above counts as not closed.
    on_gui(app, [&] { closed = app->CloseWindow(id); });
    return closed;
}

void qi_SetLayout(const char *layout, const char *id, QorInterface *app) {
    on_gui(app, [=] { app->SetLayout(layout, id); });
}

void qi_WindowSet1(const char *option, const char *value, const char *id, QorInterface *app) {
    on_gui(app, [=] { app->WindowSet(option, value, id); });
}

// The colour form draws: it runs on the interpreter thread as drawing does.
void qi_WindowSet2(const char *option, double r, double g, double b, const char *id, QorInterface *app) {
    app->WindowSet(option, to_int(r), to_int(g), to_int(b), id);
}

void qi_WindowSet3(const char *option, double x, double y, const char *id, QorInterface *app) {
    // x and y go through as doubles, while the colour form converts its numbers to int first.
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
    const char *shown = translated(label);
    // The label is translated and the border type converted before the hand-over, so the lambda
    // only carries finished values to the GUI thread.
    int border = to_int(borderType);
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
    // The GUI is made sure of before the pause and before app is used, so a script may poll for
    // messages before it has opened a window.
    ensure_gui(app);
    polling_pause();
    // This is the one paused query that is not handed over with on_gui: GetMessageString runs
    // directly on the interpreter thread.
    return app->GetMessageString();
}

std::string qi_GetMouseIn(QorInterface *app) {
    ensure_gui(app);
    // The pause comes before on_gui, so a script that polls in a tight loop is slowed on its own
    // thread while the GUI thread stays free to handle events. Inside the lambda it would hold up
    // the GUI instead.
    polling_pause();
    std::string result;
    on_gui(app, [&] { result = app->GetMouseIn(); });
    return result;
}

std::string qi_GetMouseMessages(const char *view, QorInterface *app) {
    // The same order as in qi_GetMouseIn applies: GUI first, then the pause, then the question on
    // the GUI thread.
    ensure_gui(app);
    polling_pause();
    std::string result;
    on_gui(app, [&] { result = app->GetMouseMessages(view); });
    return result;
}

std::string qi_KeyboardMessages(const char *view, QorInterface *app) {
    ensure_gui(app);
    polling_pause();
    // The text is built on the GUI thread but owned by this frame, so the caller receives its own
    // string and shares nothing with the GUI side.
    std::string result;
    on_gui(app, [&] { result = app->KeyboardMessages(view); });
    return result;
}

int qi_IsMouseIn(const char *view, QorInterface *app) {
    // The start value is -1, not the 0 of the other number queries, so a question that was never
    // answered stays apart from an answer of 0. This query does not pause, so a loop around it
    // runs as fast as the hand-over allows.
    int result = -1;
    on_gui(app, [&] { result = app->IsMouseIn(view); });
    return result;
}

void qi_ShortCut(const char *view, const char *spec, const char *text, QorInterface *app) {
    // All three texts are captured as bare pointers and must outlive the wait.
    on_gui(app, [=] { app->ShortCut(view, spec, text); });
}

void qi_MouseSet(const char *option, QorInterface *app) {
    on_gui(app, [=] { app->MouseSet(option); });
}
