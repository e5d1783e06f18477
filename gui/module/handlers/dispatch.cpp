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
    case cmd::buttonimage: buttonimage(cmd, app); break;
    case cmd::createcheckbox: createcheckbox(cmd, app); break;
    case cmd::checkboximage: checkboximage(cmd, app); break;
    case cmd::checkboxset: checkboxset(cmd, app); break;
    case cmd::createradiobutton: createradiobutton(cmd, app); break;
    case cmd::radioset: radioset(cmd, app); break;
    case cmd::createtextcontrol: createtextcontrol(cmd, app); break;
    case cmd::textcontrol2: textcontrol2(cmd, app); break;
    case cmd::textcontrol3: textcontrol3(cmd, app); break;
    case cmd::textcontrol4: textcontrol4(cmd, app); break;
    case cmd::createtext: createtext(cmd, app); break;
    case cmd::text2: text2(cmd, app); break;
    case cmd::textalign: textalign(cmd, app); break;
    case cmd::slider1: slider1(cmd, app); break;
    case cmd::slider2: slider2(cmd, app); break;
    case cmd::slider3: slider3(cmd, app); break;
    case cmd::slider4: slider4(cmd, app); break;
    case cmd::slider5: slider5(cmd, app); break;
    case cmd::slider6: slider6(cmd, app); break;
    case cmd::option1: option1(cmd, app); break;
    case cmd::option2: option2(cmd, app); break;
    case cmd::option3: option3(cmd, app); break;
    case cmd::option4: option4(cmd, app); break;
    case cmd::option5: option5(cmd, app); break;
    case cmd::colorcontrol1: colorcontrol1(cmd, app); break;
    case cmd::colorcontrol2: colorcontrol2(cmd, app); break;
    case cmd::tooltip: tooltip(cmd, app); break;
    case cmd::tooltipcolor: tooltipcolor(cmd, app); break;
    case cmd::calendar1: calendar1(cmd, app); break;
    case cmd::calendar3: calendar3(cmd, app); break;
    case cmd::statusbar: statusbar(cmd, app); break;
    case cmd::statusbarset: statusbarset(cmd, app); break;
    case cmd::spincontrol1: spincontrol1(cmd, app); break;
    case cmd::spincontrol2: spincontrol2(cmd, app); break;
    case cmd::texturl1: texturl1(cmd, app); break;
    case cmd::texturl2: texturl2(cmd, app); break;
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
    case fn::TEXTCONTROLGET_S: textcontrolget(cmd, app, args); break;
    case fn::CALENDARGET_S: calendar2(cmd, app, args); break;
    case fn::SPINCONTROLGET: spincontrolget(cmd, app, args); break;
    case fn::SLIDERGET: sliderget(cmd, app, args); break;
    case fn::COLORCONTROLGET: colorcontrolget(cmd, app, args); break;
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
