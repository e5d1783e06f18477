// What the GUI module libqorgui.so and the interpreter hand each other. The
// interpreter loads the module with dlopen on the first GUI statement (from
// the executable's directory, then from the install location) and reaches it
// only through this table; the module calls back into the interpreter's own
// exported functions (pop, push, error, the application object).
#pragma once

struct command;
struct stackslot;
class QorInterface;

constexpr int QOR_GUI_MODULE_VERSION = 1;
constexpr const char QOR_GUI_MODULE_FILE[] = "libqorgui.so";

struct QorGuiModule {
    int version;
    // Main thread: creates the Qt application, reports GuiStarted to the
    // application object and serves the event loop until shutdown.
    void (*run)(QorInterface *app);
    // Interpreter thread: a GUI command kind (OPENWIN to statusbarset).
    void (*statement)(command *cmd, QorInterface *app);
    // Interpreter thread: a GUI function code; args are the popped
    // arguments in source order; pushes exactly one result.
    void (*function)(command *cmd, QorInterface *app, stackslot *const *args);
    // Interpreter thread, GUI running: closes every window and ends the
    // event loop.
    void (*shutdown)(QorInterface *app);
};

extern "C" const QorGuiModule *qor_gui_module();

// Interpreter side: the module, loaded on first use; on failure a GUI error
// ends the program (so this returns only with a module).
const QorGuiModule *gui_module(QorInterface *app);

// The LOCALIZE statements (gui/bridge/QorLocale.cpp): without and with a
// language file. They need no window, so they never start the GUI.
void localize1(command *cmd, QorInterface *app);
void localize2(command *cmd, QorInterface *app);

// Interpreter side: runs a GUI command kind (the execution loop's dispatch
// for kinds OPENWIN to statusbarset).
void gui_statement(command *cmd, QorInterface *app);

// The file name GUI error messages show for a command: "main" for the main
// program (the application object turns it into the main file's name), the
// library's file otherwise.
const char *gui_file_name(const command *cmd);

// The windows the program has opened and not closed itself ("window count",
// and the wait for RETURN at the end of a run).
extern int winopened;
