// The module's two dispatch switches: each GUI command kind to its handler,
// each GUI function code to its wrapper. Every widget family has a section
// of its own in both; a family adds its cases inside its section only.
#include "gui/module/handlers/handlers.h"

#include "builtins/builtins.h"
#include "core.h"

#include <cstdio>

namespace {

// Reached from the default case of gui_statement_kind. It asks host for the kind's name, so the
// message shows a name where the function variant shows a number.
void statement_not_available(int kind) {
    char text[200];
    // snprintf cuts the text to the buffer and ends it with a zero. The fixed words take 37
    // characters, so of the 199 usable ones 162 are left for the name; a longer name loses its
    // tail and the closing words.
    std::snprintf(text, sizeof text, "GUI statement '%s' is not available yet", host->kind_name(kind));
    host->report_error(text);
}

// Counterpart for function codes, reached from the default case of gui_function_code.
void function_not_available(int code) {
    char text[200];
    // With a 32-bit int the number takes at most 11 characters, which with the 38 fixed ones makes
    // 49, so this message fits the buffer whole.
    std::snprintf(text, sizeof text, "GUI function (code %d) not yet available", code);
    host->report_error(text);
}

}  // namespace

// Chooses by kind alone and hands cmd and app on untouched; it does not check that cmd is of that
// kind, so the caller must pass a matching pair. Arguments are not read here: in the dialogs
// family, for instance, each handler fetches its own.
void gui_statement_kind(int kind, const command *cmd, QorInterface *app) {
    // The parameter cmd does not get in the way of labels such as cmd::view, since a name before
    // :: is looked up only among namespaces and types. The qualified label and the handler can
    // therefore share one spelling.
    switch (kind) {
    // ================================================= windows and views
    case cmd::OPENWIN: openwin(cmd, app); break;
    // Each case needs its break: without it, control would run on into the next handler with the
    // same command. OPENWIN and CLOSEWIN are the only capitalised kinds in this switch; every
    // other label is spelled just like its handler.
    case cmd::CLOSEWIN: closewin(cmd, app); break;
    case cmd::setlayout: setlayout(cmd, app); break;
    case cmd::winset1: winset1(cmd, app); break;
    case cmd::winset2: winset2(cmd, app); break;
    case cmd::winset3: winset3(cmd, app); break;
    case cmd::winset4: winset4(cmd, app); break;
    // Short handler names such as view, tab and canvas are found by ordinary lookup, so a local
    // variable of the same name in this function would hide the handler and break the call.
    case cmd::view: view(cmd, app); break;
    case cmd::winclear: winclear(cmd, app); break;
    case cmd::boxview: boxview(cmd, app); break;
    case cmd::dropzone: dropzone(cmd, app); break;
    case cmd::shortcut: shortcut(cmd, app); break;
    case cmd::mouseset: mouseset(cmd, app); break;
    // (end of windows and views)


    // ================================================ drawing and bitmaps
    case cmd::drawtext: drawtext(cmd, app); break;
    case cmd::drawrect: drawrect(cmd, app); break;
    case cmd::drawclear: drawclear(cmd, app); break;
    // Numbered kinds are separate cases with separate handlers. The number is part of the name and
    // is not passed on, so drawset1 and drawset2 share nothing at this level.
    case cmd::drawset1: drawset1(cmd, app); break;
    case cmd::drawset2: drawset2(cmd, app); break;
    case cmd::drawset3: drawset3(cmd, app); break;
    case cmd::drawset4: drawset4(cmd, app); break;
    case cmd::drawdot: drawdot(cmd, app); break;
    case cmd::drawline: drawline(cmd, app); break;
    case cmd::drawcircle: drawcircle(cmd, app); break;
    case cmd::drawellipse: drawellipse(cmd, app); break;
    case cmd::drawcurve: drawcurve(cmd, app); break;
    case cmd::bitmap: bitmap(cmd, app); break;
    case cmd::bitmapget: bitmapget(cmd, app); break;
    case cmd::bitmapget2: bitmapget2(cmd, app); break;
    case cmd::bitmapgeticon: bitmapgeticon(cmd, app); break;
    case cmd::bitmapdraw: bitmapdraw(cmd, app); break;
    case cmd::bitmapdraw2: bitmapdraw2(cmd, app); break;
    case cmd::bitmapremove: bitmapremove(cmd, app); break;
    case cmd::screenshot: screenshot(cmd, app); break;
    case cmd::canvas: canvas(cmd, app); break;
    // (end of drawing and bitmaps)


    // ======================================= buttons and simple controls
    case cmd::createbutton: createbutton(cmd, app); break;
    // The order of cases has no effect on which one is chosen, so an addition may stand anywhere
    // in its family's section. A kind listed twice is refused by the compiler, even across two
    // sections.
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
    // calendar1 and calendar3 are statements, while calendar2 is a function wrapper, called for
    // CALENDARGET_S in the second switch.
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
    case cmd::createlistbox: createlistbox(cmd, app); break;
    // A new case also needs its handler declared before this point, as the call is resolved at
    // compile time; a kind without a case still compiles and ends in the default branch at run
    // time.
    case cmd::clearitems: clearitems(cmd, app); break;
    case cmd::listboxadd1: listboxadd1(cmd, app); break;
    case cmd::listboxadd2: listboxadd2(cmd, app); break;
    case cmd::removeitem: removeitem(cmd, app); break;
    case cmd::listboxremove: listboxremove(cmd, app); break;
    case cmd::listboxselect: listboxselect(cmd, app); break;
    case cmd::listsort: listsort(cmd, app); break;
    case cmd::createdropbox: createdropbox(cmd, app); break;
    case cmd::createitem: createitem(cmd, app); break;
    case cmd::dropboxclear: dropboxclear(cmd, app); break;
    case cmd::dropboxremove: dropboxremove(cmd, app); break;
    case cmd::dropboxselect: dropboxselect(cmd, app); break;
    case cmd::treebox1: treebox1(cmd, app); break;
    case cmd::treebox2: treebox2(cmd, app); break;
    case cmd::treebox3: treebox3(cmd, app); break;
    // The numbers do not run in sequence here: 12 and 13 stand before 4. This is harmless, since a
    // case is matched by its value and not by its place.
    case cmd::treebox12: treebox12(cmd, app); break;
    case cmd::treebox13: treebox13(cmd, app); break;
    case cmd::treebox4: treebox4(cmd, app); break;
    case cmd::treebox5: treebox5(cmd, app); break;
    case cmd::treebox7: treebox7(cmd, app); break;
    case cmd::treebox8: treebox8(cmd, app); break;
    case cmd::treebox9: treebox9(cmd, app); break;
    case cmd::treebox10: treebox10(cmd, app); break;
    case cmd::treebox11: treebox11(cmd, app); break;
    case cmd::treesort: treesort(cmd, app); break;
    case cmd::filebox: filebox(cmd, app); break;
    case cmd::columnboxadd: columnboxadd(cmd, app); break;
    // The fileboxadd2 and columnboxadd kinds sit side by side with different prefixes, so search
    // for both when changing this control's additions.
    case cmd::fileboxadd2: fileboxadd2(cmd, app); break;
    case cmd::fileboxclear: fileboxclear(cmd, app); break;
    case cmd::columnboxremove: columnboxremove(cmd, app); break;
    case cmd::columnboxselect: columnboxselect(cmd, app); break;
    case cmd::columnboxcolor: columnboxcolor(cmd, app); break;
    // (end of list controls)


    // ======================================================= text editor
    case cmd::textedit: textedit(cmd, app); break;
    // textadd, textset and textclear belong to this section, while createtext, text2 and textalign
    // are in the simple controls; the shared prefix does not tell the family.
    case cmd::textadd: textadd(cmd, app); break;
    case cmd::textset: textset(cmd, app); break;
    case cmd::textset2: textset2(cmd, app); break;
    case cmd::textset3: textset3(cmd, app); break;
    case cmd::textcolor1: textcolor1(cmd, app); break;
    case cmd::textcolor2: textcolor2(cmd, app); break;
    case cmd::textclear: textclear(cmd, app); break;
    // (end of text editor)


    // ============================================= menus and containers
    case cmd::createmenu: createmenu(cmd, app); break;
    case cmd::menu2: menu2(cmd, app); break;
    case cmd::menu3: menu3(cmd, app); break;
    case cmd::submenu1: submenu1(cmd, app); break;
    case cmd::submenu2: submenu2(cmd, app); break;
    case cmd::submenu3: submenu3(cmd, app); break;
    // tab, tabset, tabadd and tabdel change things as statements; the matching query, TABVIEWGET,
    // is in the function switch.
    case cmd::tab: tab(cmd, app); break;
    case cmd::tabset: tabset(cmd, app); break;
    case cmd::tabadd: tabadd(cmd, app); break;
    case cmd::tabdel: tabdel(cmd, app); break;
    case cmd::scrollbar: scrollbar(cmd, app); break;
    case cmd::scrollbarset1: scrollbarset1(cmd, app); break;
    case cmd::scrollbarset2: scrollbarset2(cmd, app); break;
    case cmd::splitview1: splitview1(cmd, app); break;
    case cmd::splitview2: splitview2(cmd, app); break;
    case cmd::splitview3: splitview3(cmd, app); break;
    case cmd::stackview1: stackview1(cmd, app); break;
    case cmd::stackview2: stackview2(cmd, app); break;
    // (end of menus and containers)


    // ================================== dialogs, desktop and threads
    case cmd::createalert: createalert(cmd, app); break;
    // Copying is a statement and has no result, while pasting returns text and is therefore in the
    // function switch as CLIPBOARDPASTE_S.
    case cmd::clipboardcopy: clipboardcopy(cmd, app); break;
    case cmd::printerconfig: printerconfig(cmd, app); break;
    // soundstop and soundwait take a number as the sound's id, the kind of value that the sound
    // wrapper returns for SOUNDPLAY.
    case cmd::soundstop: soundstop(cmd, app); break;
    case cmd::soundwait: soundwait(cmd, app); break;
    // (end of dialogs, desktop and threads)


    default: statement_not_available(kind); break;
    }
}

// Works like gui_statement_kind, but also passes args, the array of argument slots. Nothing is
// returned from here: the wrapper stores the value itself, as the dialogs family does with
// result_text or result_number. For an unknown code no wrapper runs, so only the error is
// reported.
void gui_function_code(int code, const command *cmd, QorInterface *app, stackslot *const *args) {
    switch (code) {
    // ================================================= windows and views
    case fn::MESSAGE_S: getmessages(cmd, app, args); break;
    // Labels and wrappers often differ in this switch, so follow the call and not the label.
    // MOUSEMOVE_S goes to getmousein, while the similar-looking ismousein serves ISMOUSEIN below.
    case fn::MOUSEMOVE_S: getmousein(cmd, app, args); break;
    case fn::MOUSEMESSAGE_S: getmousemessages(cmd, app, args); break;
    case fn::KEYBOARDMESSAGE_S: keyboardmessages(cmd, app, args); break;
    case fn::ISMOUSEIN: ismousein(cmd, app, args); break;
    case fn::WINDOWGETNUM: windowgetnum(cmd, app, args); break;
    case fn::VIEWGETNUM: viewgetnum(cmd, app, args); break;
    // (end of windows and views)


    // ================================================ drawing and bitmaps
    case fn::DRAWGET1: drawget1(cmd, app, args); break;
    case fn::DRAWGET2: drawget2(cmd, app, args); break;
    case fn::DRAWGET3_S: drawget3(cmd, app, args); break;
    case fn::DRAWGET4: drawget4(cmd, app, args); break;
    // The two image codes go to createimage and createimage2, whose names do not contain the
    // label; a search for "drawimage" would miss them.
    case fn::DRAWIMAGE: createimage(cmd, app, args); break;
    case fn::DRAWIMAGE2: createimage2(cmd, app, args); break;
    case fn::SVG: createsvg(cmd, app, args); break;
    case fn::BITMAPSAVE: bitmapsave(cmd, app, args); break;
    // (end of drawing and bitmaps)


    // ======================================= buttons and simple controls
    case fn::TEXTCONTROLGET_S: textcontrolget(cmd, app, args); break;
    // The wrapper is calendar2, numbered between the two calendar statements of the first switch.
    case fn::CALENDARGET_S: calendar2(cmd, app, args); break;
    case fn::SPINCONTROLGET: spincontrolget(cmd, app, args); break;
    case fn::SLIDERGET: sliderget(cmd, app, args); break;
    case fn::COLORCONTROLGET: colorcontrolget(cmd, app, args); break;
    // (end of buttons and simple controls)


    // ===================================================== list controls
    case fn::LISTBOXGET_S: listboxget(cmd, app, args); break;
    case fn::LISTBOXCOUNT: listboxcount(cmd, app, args); break;
    case fn::LISTBOXGETNUM: listboxgetnum(cmd, app, args); break;
    case fn::DROPBOXGET_S: dropboxget(cmd, app, args); break;
    case fn::DROPBOXCOUNT: dropboxcount(cmd, app, args); break;
    case fn::DROPBOXGETNUM: dropboxgetnum(cmd, app, args); break;
    case fn::TREEBOXGET_S: treeboxget(cmd, app, args); break;
    case fn::TREEBOXCOUNT: treeboxcount(cmd, app, args); break;
    case fn::TREEBOXGETNUM: treeboxgetnum(cmd, app, args); break;
    case fn::TREEBOXGETOPT: treeboxgetopt(cmd, app, args); break;
    case fn::COLUMNBOXGET_S: columnboxget(cmd, app, args); break;
    case fn::COLUMNBOXCOUNT: columnboxcount(cmd, app, args); break;
    case fn::COLUMNBOXGETNUM: columnboxgetnum(cmd, app, args); break;
    // (end of list controls)


    // ======================================================= text editor
    case fn::TEXTEDITGET_S: textget(cmd, app, args); break;
    // The codes TEXTGET2 to TEXTGET5 match their wrappers by number, but the first of the group is
    // labelled TEXTEDITGET_S and calls plain textget.
    case fn::TEXTGET2: textget2(cmd, app, args); break;
    case fn::TEXTGET3_S: textget3(cmd, app, args); break;
    case fn::TEXTGET4: textget4(cmd, app, args); break;
    case fn::TEXTGET5: textget5(cmd, app, args); break;
    // (end of text editor)


    // ============================================= menus and containers
    case fn::POPUPMENU_S: popupmenu(cmd, app, args); break;
    case fn::SCROLLBARGET: scrollbarget(cmd, app, args); break;
    case fn::SPLITVIEWGET: splitviewget(cmd, app, args); break;
    case fn::STACKVIEWGET: stackviewget(cmd, app, args); break;
    case fn::TABVIEWGET: tabviewget(cmd, app, args); break;
    // (end of menus and containers)


    // ================================== dialogs, desktop and threads
    case fn::ALERT: newalert(cmd, app, args); break;
    // In this family the codes ending in _S lead to wrappers that call result_text, and the others
    // to wrappers that call result_number. Moving a code to a wrapper of the other sort would
    // change the type of its result.
    case fn::LOADFILEPANEL_S: getloadfilepanel(cmd, app, args); break;
    case fn::SAVEFILEPANEL_S: getsavefilepanel(cmd, app, args); break;
    case fn::CLIPBOARDPASTE_S: clipboardpaste(cmd, app, args); break;
    case fn::PRINTER: printer(cmd, app, args); break;
    // The wrapper is called sound, not soundplay. It returns the id from qi_Sound, or -1 if none
    // was assigned.
    case fn::SOUNDPLAY: sound(cmd, app, args); break;
    // These two codes and ISCOMPUTERON end in bridges that call app directly, without on_gui, so
    // they run on the thread that called this dispatcher.
    case fn::THREADKILL: threadkill(cmd, app, args); break;
    case fn::THREADGET: threadget(cmd, app, args); break;
    case fn::ISCOMPUTERON: iscomputeron(cmd, app, args); break;
    // (end of dialogs, desktop and threads)


    default: function_not_available(code); break;
    }
}
