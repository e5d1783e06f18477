// The interpreter's side of the GUI module: loading libqorgui.so on the first
// GUI statement, and routing the GUI command kinds and function codes to it.
// The few GUI operations that need no window (localisation, translate$,
// message send, window count, the file handed over) are answered here, so
// they work in text programs too and never start the GUI.
#include "gui/bridge/QorModule.h"

#include "builtins/builtins.h"
#include "common/globals.h"
#include "core.h"
#include "gui/bridge/QorInterface.h"
#include "handlers.h"
#include "runtime/stack.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#ifndef QOR_MODULE_DIR
#define QOR_MODULE_DIR "/usr/local/lib/qor"
#endif

int winopened = 0;

namespace {

const QorGuiModule *loaded = nullptr;

// Loads the module from dir; false (with the reason when the file exists but
// does not load) when it is not there.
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
    if (!module || module->version != QOR_GUI_MODULE_VERSION) {
        why = path + " does not fit this interpreter";
        return false;
    }
    loaded = module;
    return true;
}

const char *text_of(stackslot *const *args, int i) {
    return args[i]->type == stSTRING && args[i]->str ? args[i]->str->text : "";
}

}  // namespace

const char *gui_file_name(const command *cmd) {
    if (!cmd || !cmd->source || !cmd->source->shortname || std::strcmp(cmd->source->shortname, "main") == 0)
        return "main";
    return cmd->source->path ? cmd->source->path : cmd->source->shortname;
}

const QorGuiModule *gui_module(QorInterface *app) {
    if (loaded) return loaded;
    std::string why;
    if (load_from(app->GetApplicationDirectory(), why) || load_from(QOR_MODULE_DIR, why)) return loaded;
    if (why.empty()) why = std::string(QOR_GUI_MODULE_FILE) + " is neither beside the interpreter nor in " QOR_MODULE_DIR;
    std::snprintf(string, STRING_SIZE, "Can not load the GUI: %s", why.c_str());
    app->ErrorGen(string);  // does not return on the interpreter thread
    return nullptr;
}

void gui_statement(command *cmd, QorInterface *app) {
    switch (cmd->type) {
    case cmd::localize: localize1(cmd, app); return;
    case cmd::localize2: localize2(cmd, app); return;
    default: break;
    }
    qi_SetCurrentLineNumber(cmd->line, gui_file_name(cmd), app);
    gui_module(app)->statement(cmd, app);
}

void openwin(command *cmd, QorInterface *app) { gui_statement(cmd, app); }
void closewin(command *cmd, QorInterface *app) { gui_statement(cmd, app); }

void gui_function(command *cmd, QorInterface *app, stackslot *const *args) {
    switch (cmd->operand) {
    case fn::NUMWINDOWS: push_number(winopened); return;
    case fn::TRANSLATE_S: {
        std::string text = qi_Translate(text_of(args, 0), app);
        push_text(text.data(), text.size());
        return;
    }
    case fn::MESSAGESEND:
        qi_SetCurrentLineNumber(cmd->line, gui_file_name(cmd), app);
        push_number(qi_MessageSend(text_of(args, 0), text_of(args, 1), app));
        return;
    default: break;
    }
    qi_SetCurrentLineNumber(cmd->line, gui_file_name(cmd), app);
    gui_module(app)->function(cmd, app, args);
}

qstring *gui_refs_received() { return qs_from(qor ? qor->RefsReceived().c_str() : ""); }
