// The dialogs, desktop and threads family: the handlers of its command kinds,
// the wrappers of its function codes, its qi_ bridges, and the desktop keys
// of peek. Its dialogs and services live in gui/module/dialogs/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"

#include <cstring>

// ------------------------------------------------------------- handlers

QOR_HANDLER(createalert) {
    // The declarators are evaluated from left to right, so the arguments arrive as type, button,
    // text, the reverse of the order in which qi_CreateAlert takes them. Reordering these reads
    // would swap the values.
    const char *type = text_arg(), *button = text_arg(), *text = text_arg();
    // The arguments are read before ready() is asked, so they are taken even when the command goes
    // no further. The other handlers here keep the same order.
    if (!ready(cmd, app)) return;
    qi_CreateAlert(text, button, type, app);
}

QOR_HANDLER(clipboardcopy) {
    const char *text = text_arg();
    if (!ready(cmd, app)) return;
    qi_ClipboardCopy(text, app);
}

QOR_HANDLER(printerconfig) {
    const char *file = text_arg();
    if (!ready(cmd, app)) return;
    qi_PrinterConfig(file, app);
}

QOR_HANDLER(soundstop) {
    double id = number_arg();
    if (!ready(cmd, app)) return;
    // The id comes as a double, goes through to_int and is then cast to the long that the bridge
    // takes.
    qi_SoundStop(long(to_int(id)), app);
}

QOR_HANDLER(soundwait) {
    double id = number_arg();
    if (!ready(cmd, app)) return;
    qi_SoundWait(long(to_int(id)), app);
}

// -------------------------------------------------------- the functions

QOR_WRAPPER(newalert) {
    // Wrappers pick their arguments by index from 0, so the order in which these calls are
    // evaluated does not matter, unlike the successive text_arg() reads of the handlers.
    result_number(qi_NewAlert(text_of(args, 0), text_of(args, 1), text_of(args, 2), text_of(args, 3),
                              text_of(args, 4), app));
}

QOR_WRAPPER(getloadfilepanel) {
    result_text(qi_LoadFilePanel(text_of(args, 0), text_of(args, 1), text_of(args, 2), app));
}

QOR_WRAPPER(getsavefilepanel) {
    result_text(qi_SaveFilePanel(text_of(args, 0), text_of(args, 1), text_of(args, 2), text_of(args, 3), app));
}

QOR_WRAPPER(clipboardpaste) { result_text(qi_ClipboardPaste(app)); }

QOR_WRAPPER(printer) { result_number(qi_Printer(text_of(args, 0), text_of(args, 1), text_of(args, 2), app)); }

QOR_WRAPPER(sound) { result_number(qi_Sound(text_of(args, 0), app)); }

QOR_WRAPPER(threadkill) { result_number(qi_ThreadKill(text_of(args, 0), to_int(number_of(args, 1)), app)); }

QOR_WRAPPER(threadget) { result_number(qi_ThreadGet(text_of(args, 0), text_of(args, 1), app)); }

QOR_WRAPPER(iscomputeron) { result_number(qi_IsComputerOn(app)); }

// ---------------------------------------------------------------- bridges

void qi_CreateAlert(const char *text, const char *button, const char *type, QorInterface *app) {
    // The text is copied into a string before the button is translated, because the second call
    // may reuse the first one's buffer. The button is the last translation made, so a plain
    // pointer is kept for it.
    std::string shownText = translated(text);
    const char *shownButton = translated(button);
    on_gui(app, [=] { app->CreateAlert(shownText.c_str(), shownButton, type); });
}

int qi_NewAlert(const char *text, const char *button1, const char *button2, const char *button3, const char *type,
                QorInterface *app) {
    // Each translation is kept: _L may hand out one buffer for all.
    std::string shown[4] = {translated(text), translated(button1), translated(button2), translated(button3)};
    // This is the answer if the lambda assigns nothing.
    int pressed = 1;
    // Capturing by reference needs on_gui to have finished the lambda before it returns: pressed
    // is read right after, and shown ends with this function. The other bridges that bring back a
    // result through on_gui rely on the same.
    on_gui(app, [&] {
        pressed = app->NewAlert(shown[0].c_str(), shown[1].c_str(), shown[2].c_str(), shown[3].c_str(), type);
    });
    return pressed;
}

std::string qi_LoadFilePanel(const char *mode, const char *title, const char *directory, QorInterface *app) {
    std::string shownTitle = translated(title), chosen;
    on_gui(app, [&] { chosen = app->LoadFilePanel(mode, shownTitle.c_str(), directory); });
    return chosen;
}

std::string qi_SaveFilePanel(const char *mode, const char *title, const char *directory, const char *fileName,
                             QorInterface *app) {
    // Only the title is translated; mode, directory and fileName are passed on as given. An empty
    // chosen is what the caller gets if nothing is assigned.
    std::string shownTitle = translated(title), chosen;
    on_gui(app, [&] { chosen = app->SaveFilePanel(mode, shownTitle.c_str(), directory, fileName); });
    return chosen;
}

void qi_ClipboardCopy(const char *text, QorInterface *app) {
    on_gui(app, [=] { app->ClipboardCopy(text); });
}

std::string qi_ClipboardPaste(QorInterface *app) {
    std::string text;
    on_gui(app, [&] { text = app->ClipboardPaste(); });
    return text;
}

void qi_PrinterConfig(const char *file, QorInterface *app) {
    on_gui(app, [=] { app->PrinterConfig(file); });
}

int qi_Printer(const char *jobName, const char *settingsFile, const char *viewId, QorInterface *app) {
    int result = 0;
    on_gui(app, [&] { result = app->Printer(jobName, settingsFile, viewId); });
    return result;
}

int qi_Sound(const char *path, QorInterface *app) {
    // The starting value is -1 here but 0 in qi_Printer, so the two differ in what they return
    // when the lambda assigns nothing.
    int id = -1;
    on_gui(app, [&] { id = app->Sound(path); });
    return id;
}

void qi_SoundStop(long id, QorInterface *app) {
    on_gui(app, [=] { app->SoundStop(id); });
}

// The interpreter waits here, the GUI thread keeps playing.
void qi_SoundWait(long id, QorInterface *app) {
    // ensure_gui takes the place of on_gui here because SoundWait has to block the calling thread;
    // sent through on_gui, the wait would hold up the GUI thread.
    ensure_gui(app);
    app->SoundWait(id);
}

// Threads and teams are the system's: no window is needed.
int qi_ThreadKill(const char *option, int id, QorInterface *app) { return app->ThreadKill(option, id); }
int qi_ThreadGet(const char *option, const char *name, QorInterface *app) { return app->ThreadGet(option, name); }
int qi_IsComputerOn(QorInterface *app) { return app->IsComputerOn(); }

// --------------------------------------------------- the desktop's keys

namespace {

// Compares the key exactly and makes the matching call inside one on_gui round. The last branch
// skips the 7 characters of "deskbar" and passes on the rest, so it needs a key that begins with
// that word. The -x and -y keys are caught earlier because their rest would be "-x" or "-y", while
// DeskbarParam is given "x" or "y".
int desktop_answer(QorInterface *app, const char *key) {
    int answer = 0;
    on_gui(app, [&] {
        if (std::strcmp(key, "desktopwidth") == 0) answer = app->DesktopParam(true);
        else if (std::strcmp(key, "desktopheight") == 0) answer = app->DesktopParam(false);
        else if (std::strcmp(key, "tabheight") == 0) answer = app->TabHeight();
        else if (std::strcmp(key, "deskbar-x") == 0) answer = app->DeskbarParam("x");
        else if (std::strcmp(key, "deskbar-y") == 0) answer = app->DeskbarParam("y");
        else answer = app->DeskbarParam(key + std::strlen("deskbar"));
    });
    return answer;
}

}  // namespace

// The keys come lower-cased and known (builtins/system.cpp checks them).
double gui_peek_key(const char *key, QorInterface *app) {
    if (std::strcmp(key, "scrollbarwidth") == 0) return app->ScrollbarWidth();
    // This key must be caught before the fall-through below, whose last branch would treat it as a
    // deskbar key.
    if (std::strcmp(key, "menuheight") == 0) return qi_MenuHeight(app);  // the menus family's
    return desktop_answer(app, key);
}
