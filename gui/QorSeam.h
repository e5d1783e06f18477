// The seam between the interpreter (qor) and the GUI module (libqorgui.so):
// the two tables they hand each other when the module is loaded. The module
// reaches the interpreter through QorHost alone (the executable exports no
// symbols); the interpreter reaches the module through QorGuiModule alone.
// A change here or in gui/QorInterface.h changes the build identity, and an
// interpreter refuses a module of another identity.
#pragma once

#include <cstddef>

struct command;
struct stackslot;
class QorInterface;
struct QorGuiModule;

constexpr const char QOR_GUI_MODULE_FILE[] = "libqorgui.so";

// What the interpreter offers the module. Everything runs on the thread
// that calls it; the value-stack entries only on the interpreter thread.
struct QorHost {
    // The value stack: the next argument (a wrong kind is reported by the
    // stack, and the text is then "" and the number 0), and the result.
    const char *(*pop_text)();
    double (*pop_number)();
    void (*push_number)(double value);
    void (*push_text)(const char *text, size_t length);
    // An argument of a GUI function, popped before the call (0 first).
    const char *(*arg_text)(stackslot *const *args, int i);
    double (*arg_number)(stackslot *const *args, int i);
    // An interpreter error at the ERROR level (the program stops), and
    // whether the program is already stopping (then a handler does nothing).
    void (*report_error)(const char *text);
    bool (*stopping)();
    // The command's line and file become what GUI error reports name.
    void (*set_line)(const command *cmd, QorInterface *app);
    // The name of a command kind, for "not available yet" reports.
    const char *(*kind_name)(int kind);
    // Localisation of a label (the text itself when none is loaded).
    const char *(*translate)(const char *label);
    // The count behind "window count": +1 on open, -1 on a close.
    void (*windows_opened)(int change);
    // The socket name of a program signature; false when none is safe.
    bool (*socket_path)(const char *signature, char *path, size_t size);

    // The application object's own part (gui/interpreter/QorInterface.cpp);
    // QorInterface's inline forwarders of the same names call these.
    void (*error)(QorInterface *app, const char *id, const char *type);
    void (*error_gen)(QorInterface *app, const char *message);
    void (*kill_thread)(QorInterface *app, int code);  // never returns
    void (*start_gui)(QorInterface *app, const QorGuiModule *module);
    void (*gui_started)(QorInterface *app);
    void (*set_refs_received)(QorInterface *app, const char *path);
};

// What the module offers the interpreter, from its one exported function
// qor_gui_module(). `identity` stays the first member for all time, so a
// module of any other build can be told and refused before anything else
// of its table is read.
struct QorGuiModule {
    // The build identity: a hash of this header, gui/QorInterface.h and the
    // lists of command kinds and function codes, which the build
    // (gui/identity.cmake) gives the loader and the module as
    // QOR_GUI_BUILD_IDENTITY.
    const char *identity;
    // Once, right after loading: the interpreter's table.
    void (*attach)(const QorHost *host);
    // Main thread: creates the Qt application, reports GuiStarted and
    // serves the event loop until shutdown.
    void (*run)(QorInterface *app);
    // Interpreter thread: a command of a GUI kind (OPENWIN to statusbarset).
    // The command itself is opaque to the module: it hands it back to
    // set_line.
    void (*statement)(int kind, const command *cmd, QorInterface *app);
    // Interpreter thread: a GUI function code; args are the popped
    // arguments in source order; pushes exactly one result.
    void (*function)(int code, const command *cmd, QorInterface *app, stackslot *const *args);
    // Interpreter thread: a desktop key of peek (deskbar, screen, menu and
    // tab sizes); the GUI need not be running.
    double (*peek)(const char *key, QorInterface *app);
    // Interpreter thread, GUI running: closes every window and ends the
    // event loop.
    void (*shutdown)(QorInterface *app);
};

extern "C" const QorGuiModule *qor_gui_module();
