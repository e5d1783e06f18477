// The handlers of the GUI command kinds and the wrappers of the GUI function
// codes: each pops its arguments from the value stack (last argument first),
// tells the application object its line and calls one bridge function. The
// module's two dispatch functions route kinds and codes to them.
#include "gui/bridge/graphic.h"

#include "builtins/builtins.h"
#include "common/globals.h"
#include "core.h"
#include "gui/bridge/QorInterface.h"
#include "gui/bridge/QorModule.h"
#include "runtime/stack.h"

#include <cstdio>

namespace {

// Returns a pointer into the popped slot's string, or "" when the slot has none. Nothing is copied
// here, so the pointer is good only as long as that string is.
const char *text_arg() {
    stackslot *s = pop(stSTRING);
    return s->str ? s->str->text : "";
}

double number_arg() { return pop(stNUMBER)->value; }

// After a wrong argument kind (reported by the value stack) the statement
// does nothing; otherwise its line is what GUI errors name.
bool ready(command *cmd, QorInterface *app) {
    // Handlers call this after popping all their arguments, so the stack has given up the full set
    // even when the statement is then skipped.
    if (endreason != 0) return false;
    qi_SetCurrentLineNumber(cmd->line, gui_file_name(cmd), app);
    return true;
}

// The arguments here are already popped, so no stack check guards their kind: a slot that holds a
// number, or a string slot without text, reads as "". Index 0 is the first argument in the source.
const char *text_of(stackslot *const *args, int i) {
    return args[i]->type == stSTRING && args[i]->str ? args[i]->str->text : "";
}

void push_std(const std::string &text) { push_text(text.data(), text.size()); }

// Indexed directly by command kind: row n must be the name of kind n. The number column of
// commands.def is dropped here, so the entries there have to stand in numeric order without gaps.
const char *const kind_names[] = {
#define KIND(number, name, display) #name,
#include "commands.def"
#undef KIND
};

}  // namespace

// ------------------------------------------------------ windows and views

void openwin(command *cmd, QorInterface *app) {
    // Declarators in one declaration are initialised left to right, so the order written here is
    // the pop order. With 10, 20, 300, 200, "w", "T" pushed in that order, title gets "T", id "w",
    // then y2 is 200, x2 300, y1 20 and x1 10. Reordering the names would swap arguments without
    // any compile error.
    const char *title = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_OpenWindow(x1, y1, x2, y2, id, title, app);
    // Counted after the bridge call has come back; a statement that ready() turned away leaves the
    // count alone.
    winopened++;
}

void closewin(command *cmd, QorInterface *app) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    // The count goes down only when the close is answered with 1; any other answer leaves it as it
    // was.
    if (qi_CloseWindow(id, app) == 1) winopened--;
}

void setlayout(command *cmd, QorInterface *app) {
    // The id is on top of the stack here, so it is popped before the layout.
    const char *id = text_arg(), *layout = text_arg();
    if (!ready(cmd, app)) return;
    qi_SetLayout(layout, id, app);
}

// WINDOW SET forms pass their first argument (the window) last.
void winset1(command *cmd, QorInterface *app) {
    const char *value = text_arg(), *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowSet1(option, value, id, app);
}

void winset2(command *cmd, QorInterface *app) {
    // Here the id is on top of the stack and comes off first, while the other three WINDOW SET
    // handlers pop it last. The push order is option, r, g, b, id.
    const char *id = text_arg();
    // Blue comes off first: with 255, 128, 0 pushed as r, g, b, this reads b = 0, g = 128, r =
    // 255.
    double b = number_arg(), g = number_arg(), r = number_arg();
    const char *option = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowSet2(option, r, g, b, id, app);
}

void winset3(command *cmd, QorInterface *app) {
    double y = number_arg(), x = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowSet3(option, x, y, id, app);
}

void winset4(command *cmd, QorInterface *app) {
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowSet4(option, id, app);
}

void view(command *cmd, QorInterface *app) {
    // The parent was pushed after the view's own id, so it comes off first; both are strings, and
    // a swap would not be reported as a wrong kind.
    const char *parent = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_View(x1, y1, x2, y2, id, parent, app);
}

void winclear(command *cmd, QorInterface *app) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_WindowClear(id, app);
}

void boxview(command *cmd, QorInterface *app) {
    const char *parent = text_arg();
    // The border number sits between two strings on the stack, so it needs its own declaration
    // between the text pops: parent, border, label, id.
    double border = number_arg();
    const char *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_BoxView(x1, y1, x2, y2, id, label, border, parent, app);
}

void dropzone(command *cmd, QorInterface *app) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_DropZone(id, app);
}

// ------------------------------------------------- shortcuts and mouse

void shortcut(command *cmd, QorInterface *app) {
    // All three are strings, so the stack can not notice a wrong order; the push order is view,
    // spec, text.
    const char *text = text_arg(), *spec = text_arg(), *view = text_arg();
    if (!ready(cmd, app)) return;
    qi_ShortCut(view, spec, text, app);
}

void mouseset(command *cmd, QorInterface *app) {
    const char *option = text_arg();
    if (!ready(cmd, app)) return;
    qi_MouseSet(option, app);
}

// ------------------------------------------------------------ controls

void createbutton(command *cmd, QorInterface *app) {
    // The view that holds the button is on top of the stack, then label and id, then the corners
    // from y2 down to x1.
    const char *view = text_arg(), *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_CreateButton(x1, y1, x2, y2, id, label, view, app);
}

// -------------------------------------------------------- the functions

void getmessages(command *, QorInterface *app, stackslot *const *) { push_std(qi_CheckMessages(app)); }

// The function wrappers neither pop nor call ready(): the arguments arrive already popped, and
// gui_function has set the line before it calls the module.
void getmousein(command *, QorInterface *app, stackslot *const *) { push_std(qi_GetMouseIn(app)); }

void getmousemessages(command *, QorInterface *app, stackslot *const *args) {
    push_std(qi_GetMouseMessages(text_of(args, 0), app));
}

void keyboardmessages(command *, QorInterface *app, stackslot *const *args) {
    push_std(qi_KeyboardMessages(text_of(args, 0), app));
}

// The number pushed can be -1, the value qi_IsMouseIn starts from, so a program should not treat
// it as a plain true or false.
void ismousein(command *, QorInterface *app, stackslot *const *args) {
    push_number(qi_IsMouseIn(text_of(args, 0), app));
}

// Window first, option second, as in the source; qi_WindowGet takes them in that order, while the
// qi_WindowSet functions take the option first.
void windowgetnum(command *, QorInterface *app, stackslot *const *args) {
    push_number(qi_WindowGet(text_of(args, 0), text_of(args, 1), app));
}

void viewgetnum(command *, QorInterface *app, stackslot *const *args) {
    push_number(qi_ViewGet(text_of(args, 0), text_of(args, 1), app));
}

// ------------------------------------------------------------ dispatch

void gui_statement_kind(command *cmd, QorInterface *app) {
    // A new kind needs a case here as well as a handler; without one it falls to the default and
    // is reported as not available. The two LOCALIZE kinds do not need one, since gui_statement
    // answers them before it reaches the module.
    switch (cmd->type) {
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
    case cmd::createbutton: createbutton(cmd, app); break;
    default: {
        bool known = cmd->type >= 0 && cmd->type < cmd::END_OF_TABLE;
        std::snprintf(string, STRING_SIZE, "GUI statement '%s' is not available yet",
                      known ? kind_names[cmd->type] : "???");
        error(ERROR, string);
        break;
    }
    }
}

void gui_function_code(command *cmd, QorInterface *app, stackslot *const *args) {
    // NUMWINDOWS, TRANSLATE_S and MESSAGESEND have no case because gui_function answers them on
    // the interpreter's side.
    switch (cmd->operand) {
    case fn::MESSAGE_S: getmessages(cmd, app, args); break;
    case fn::MOUSEMOVE_S: getmousein(cmd, app, args); break;
    case fn::MOUSEMESSAGE_S: getmousemessages(cmd, app, args); break;
    case fn::KEYBOARDMESSAGE_S: keyboardmessages(cmd, app, args); break;
    case fn::ISMOUSEIN: ismousein(cmd, app, args); break;
    case fn::WINDOWGETNUM: windowgetnum(cmd, app, args); break;
    case fn::VIEWGETNUM: viewgetnum(cmd, app, args); break;
    default:
        // The code is printed as a number because kind_names covers command kinds, not function
        // codes.
        std::snprintf(string, STRING_SIZE, "GUI function (code %d) not yet available", cmd->operand);
        error(ERROR, string);
        break;
    }
}
