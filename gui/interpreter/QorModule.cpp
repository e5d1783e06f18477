// The interpreter's side of the GUI module: loading libqorgui.so on the first
// GUI statement (refusing one of another build), the table of callbacks the
// module reaches the interpreter through, and routing the GUI command kinds
// and function codes to the module. The few GUI operations that need no
// window (localisation, translate$, message send, window count, the file
// handed over) are answered here, so they work in text programs too and
// never start the GUI.
#include "gui/interpreter/QorModule.h"

#include "builtins/builtins.h"
#include "common/globals.h"
#include "core.h"
#include "driver/places.h"
#include "gui/QorInterface.h"
#include "runtime/stack.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

int winopened = 0;

namespace {

const QorGuiModule *loaded = nullptr;

// Loads the module from dir; false (with the reason when the file exists but
// does not load or is of another build) when it is not there.
bool load_from(const char *dir, std::string &why) {
    if (!dir || !*dir) return false;
    std::string path = dir;
    if (path.back() != '/') path += '/';
    path += QOR_GUI_MODULE_FILE;
    if (access(path.c_str(), F_OK) != 0) return false;
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        why = reason ? reason : path;
        return false;
    }
    auto entry = reinterpret_cast<const QorGuiModule *(*)()>(dlsym(handle, "qor_gui_module"));
    const QorGuiModule *module = entry ? entry() : nullptr;
    if (!module || !module->identity || std::strcmp(module->identity, QOR_GUI_BUILD_IDENTITY) != 0) {
        why = path + " is of another build than this interpreter (build " QOR_GUI_BUILD_IDENTITY ", module build " +
              (module && module->identity ? std::string(module->identity) : std::string("unknown")) + ")";
        return false;
    }
    module->attach(&qor_host);
    loaded = module;
    return true;
}

// ------------------------------------------------------- the host table

const char *host_pop_text() {
    stackslot *s = pop(stSTRING);
    return s->type == stSTRING && s->str ? s->str->text : "";
}

double host_pop_number() {
    stackslot *s = pop(stNUMBER);
    return s->type == stNUMBER ? s->value : 0;
}

const char *host_arg_text(stackslot *const *args, int i) {
    return args[i]->type == stSTRING && args[i]->str ? args[i]->str->text : "";
}

double host_arg_number(stackslot *const *args, int i) { return args[i]->type == stNUMBER ? args[i]->value : 0; }

void host_report_error(const char *text) { error(ERROR, text); }

bool host_stopping() { return endreason != 0; }

void host_set_line(const command *cmd, QorInterface *app) {
    qi_SetCurrentLineNumber(cmd->line, gui_file_name(cmd), app);
}

const char *const kind_names[] = {
#define KIND(number, name, display) #name,
#include "commands.def"
#undef KIND
};

const char *host_kind_name(int kind) {
    return kind >= 0 && kind < cmd::END_OF_TABLE ? kind_names[kind] : "???";
}

void host_windows_opened(int change) { winopened += change; }

bool host_socket_path(const char *signature, char *path, size_t size) {
    std::string name;
    if (!qor_socket_path(signature, name) || name.size() >= size) return false;
    std::memcpy(path, name.c_str(), name.size() + 1);
    return true;
}

void host_error(QorInterface *app, const char *id, const char *type) { app->ReportLookupError(id, type); }
void host_error_gen(QorInterface *app, const char *message) { app->ReportGuiError(message ? message : ""); }
void host_kill_thread(QorInterface *app, int code) { app->EndExecution(code); }
void host_start_gui(QorInterface *app, const QorGuiModule *module) { app->RequestGui(module); }
void host_gui_started(QorInterface *app) { app->MarkGuiStarted(); }
void host_set_refs_received(QorInterface *app, const char *path) { app->StoreRefsReceived(path); }

}  // namespace

const QorHost qor_host = {host_pop_text,    host_pop_number,     push_number,     push_text,
                          host_arg_text,    host_arg_number,     host_report_error, host_stopping,
                          host_set_line,    host_kind_name,      _L,               host_windows_opened,
                          host_socket_path, host_error,          host_error_gen,   host_kill_thread,
                          host_start_gui,   host_gui_started,    host_set_refs_received};

const char *gui_file_name(const command *cmd) {
    if (!cmd || !cmd->source || !cmd->source->shortname || std::strcmp(cmd->source->shortname, "main") == 0)
        return "main";
    return cmd->source->path ? cmd->source->path : cmd->source->shortname;
}

const QorGuiModule *gui_module(QorInterface *app) {
    if (loaded) return loaded;
    // Beside the interpreter (a build tree), else in lib/qor of the
    // installation it belongs to.
    std::string why;
    std::string installed = installation_root(app->GetApplicationDirectory()) + "/lib/qor";
    if (load_from(app->GetApplicationDirectory(), why) || load_from(installed.c_str(), why)) return loaded;
    if (why.empty())
        why = std::string(QOR_GUI_MODULE_FILE) + " is neither beside the interpreter nor in " + installed;
    std::snprintf(string, STRING_SIZE, "Can not load the GUI: %s", why.c_str());
    app->ErrorGen(string);  // does not return on the interpreter thread
    return nullptr;
}

// ------------------------------------------------------------- forwarders

void gui_statement(command *cmd, QorInterface *app) {
    switch (cmd->type) {
    case cmd::localize: localize1(cmd, app); return;
    case cmd::localize2: localize2(cmd, app); return;
    default: break;
    }
    host_set_line(cmd, app);
    gui_module(app)->statement(cmd->type, cmd, app);
}

void gui_function(command *cmd, QorInterface *app, stackslot *const *args) {
    switch (cmd->operand) {
    case fn::NUMWINDOWS: push_number(winopened); return;
    case fn::TRANSLATE_S: {
        std::string text = qi_Translate(host_arg_text(args, 0), app);
        push_text(text.data(), text.size());
        return;
    }
    case fn::MESSAGESEND:
        host_set_line(cmd, app);
        push_number(qi_MessageSend(host_arg_text(args, 0), host_arg_text(args, 1), app));
        return;
    default: break;
    }
    host_set_line(cmd, app);
    gui_module(app)->function(cmd->operand, cmd, app, args);
}

// The desktop keys of peek: a GUI error they raise names the peek's line.
double gui_peek(const char *key) {
    if (current) host_set_line(current, qor);
    return gui_module(qor)->peek(key, qor);
}

qstring *gui_refs_received() { return qs_from(qor ? qor->RefsReceived().c_str() : ""); }
