// The module's two dispatch switches: each GUI command kind to its handler,
// each GUI function code to its wrapper. Every widget family has a section
// of its own in both; a family adds its cases inside its section only.
#include "gui/module/handlers/handlers.h"

#include "builtins/builtins.h"
#include "core.h"

#include <cstdio>

namespace {

void statement_not_available(int kind) {
    char text[200];
    std::snprintf(text, sizeof text, "GUI statement '%s' is not available yet", host->kind_name(kind));
    host->report_error(text);
}

void function_not_available(int code) {
    char text[200];
    std::snprintf(text, sizeof text, "GUI function (code %d) not yet available", code);
    host->report_error(text);
}

}  // namespace

void gui_statement_kind(int kind, const command *cmd, QorInterface *app) {
    switch (kind) {
    // ================================================= windows and views
    case cmd::OPENWIN: openwin(cmd, app); break;
    case cmd::CLOSEWIN: closewin(cmd, app); break;
    case cmd::setlayout: setlayout(cmd, app); break;
    case cmd::winset1: winset1(cmd, app); break;
    case cmd::winset2: winset2(cmd, app); break;
    case cmd::winset3: winset3(cmd, app); break;
    case cmd::winset4: winset4(cmd, app); break;
    case cmd::view: view(cmd, app); break;
    case cmd::winclear: winclear(cmd, app); break;
    case cmd::boxview: boxview(cmd, app); break;
    case cmd::dropzone: dropzone(cmd, app); break;
    case cmd::shortcut: shortcut(cmd, app); break;
    case cmd::mouseset: mouseset(cmd, app); break;
    // (end of windows and views)


    // ================================================ drawing and bitmaps
    // (end of drawing and bitmaps)


    // ======================================= buttons and simple controls
    case cmd::createbutton: createbutton(cmd, app); break;
    // (end of buttons and simple controls)


    // ===================================================== list controls
    // (end of list controls)


    // ======================================================= text editor
    // (end of text editor)


    // ============================================= menus and containers
    // (end of menus and containers)


    // ================================== dialogs, desktop and threads
    // (end of dialogs, desktop and threads)


    default: statement_not_available(kind); break;
    }
}

void gui_function_code(int code, const command *cmd, QorInterface *app, stackslot *const *args) {
    switch (code) {
    // ================================================= windows and views
    case fn::MESSAGE_S: getmessages(cmd, app, args); break;
    case fn::MOUSEMOVE_S: getmousein(cmd, app, args); break;
    case fn::MOUSEMESSAGE_S: getmousemessages(cmd, app, args); break;
    case fn::KEYBOARDMESSAGE_S: keyboardmessages(cmd, app, args); break;
    case fn::ISMOUSEIN: ismousein(cmd, app, args); break;
    case fn::WINDOWGETNUM: windowgetnum(cmd, app, args); break;
    case fn::VIEWGETNUM: viewgetnum(cmd, app, args); break;
    // (end of windows and views)


    // ================================================ drawing and bitmaps
    // (end of drawing and bitmaps)


    // ======================================= buttons and simple controls
    // (end of buttons and simple controls)


    // ===================================================== list controls
    // (end of list controls)


    // ======================================================= text editor
    // (end of text editor)


    // ============================================= menus and containers
    // (end of menus and containers)


    // ================================== dialogs, desktop and threads
    // (end of dialogs, desktop and threads)


    default: function_not_available(code); break;
    }
}
