// The text editor family: the handlers of its command kinds, the wrappers of
// its function codes, and its qi_ bridges. Its widgets live in
// gui/module/texteditor/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"

// ------------------------------------------------------------- handlers

QOR_HANDLER(textedit) {
    // Arguments come off the stack last first, so view, the command's last argument, is taken
    // before everything else. The handlers here take all their arguments before ready() is tested,
    // so a command that stops there has still consumed its own.
    const char *view = text_arg();
    double scrollbars = number_arg();
    const char *id = text_arg();
    // Initialisers in one declaration run left to right, so y2 is taken first and x1 last. Moving
    // these calls into the argument list of qi_TextEdit would lose that, because C++ does not fix
    // the order in which call arguments are evaluated.
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_TextEdit(x1, y1, x2, y2, id, scrollbars, view, app);
}

QOR_HANDLER(textadd) {
    const char *text = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextAdd(id, text, app);
}

QOR_HANDLER(textset) {
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextSet(id, option, app);
}

QOR_HANDLER(textset2) {
    double value = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextSet2(id, option, value, app);
}

QOR_HANDLER(textset3) {
    // All three are plain texts, so a swapped order would still compile and would only show up as
    // a wrong id or option at run time.
    const char *value = text_arg(), *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextSet3(id, option, value, app);
}

QOR_HANDLER(textcolor1) {
    const char *word = text_arg(), *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextColor1(id, option, word, app);
}

QOR_HANDLER(textcolor2) {
    // The colour arrives as r, g, b and therefore comes off as b, g, r. The call below puts it
    // back in order.
    double b = number_arg(), g = number_arg(), r = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextColor2(id, option, r, g, b, app);
}

QOR_HANDLER(textclear) {
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TextClear(id, app);
}

// ------------------------------------------------------------- wrappers

QOR_WRAPPER(textget) { result_text(qi_TextGet(text_of(args, 0), app)); }

// Wrappers read their arguments by position, counting from 0, so unlike in the handlers the order
// of evaluation inside the call does not matter.
QOR_WRAPPER(textget3) { result_text(qi_TextGet3(text_of(args, 0), number_of(args, 1), app)); }

QOR_WRAPPER(textget2) { result_number(qi_TextGet2(text_of(args, 0), text_of(args, 1), app)); }

QOR_WRAPPER(textget4) { result_number(qi_TextGet4(text_of(args, 0), text_of(args, 1), number_of(args, 2), app)); }

QOR_WRAPPER(textget5) { result_number(qi_TextGet5(text_of(args, 0), text_of(args, 1), text_of(args, 2), app)); }

// ---------------------------------------------------------------- bridges

void qi_TextEdit(double x1, double y1, double x2, double y2, const char *id, double scrollbars, const char *view,
                 QorInterface *app) {
    int bars = to_int(scrollbars);
    // The lambda copies the pointers, not the characters behind them, so id and view must stay
    // valid until the GUI thread has run it. This holds because on_gui waits for the lambda to
    // finish.
    on_gui(app, [=] { app->TextEdit(x1, y1, x2, y2, id, bars, view); });
}

void qi_TextAdd(const char *id, const char *text, QorInterface *app) {
    on_gui(app, [=] { app->TextAdd(id, text); });
}

void qi_TextSet(const char *id, const char *option, QorInterface *app) {
    on_gui(app, [=] { app->TextSet(id, option); });
}

void qi_TextSet2(const char *id, const char *option, double value, QorInterface *app) {
    // The conversion gives TextSet an int as third argument, which separates this call from the
    // one in qi_TextSet3, where the value is text.
    int n = to_int(value);
    on_gui(app, [=] { app->TextSet(id, option, n); });
}

void qi_TextSet3(const char *id, const char *option, const char *value, QorInterface *app) {
    on_gui(app, [=] { app->TextSet(id, option, value); });
}

void qi_TextColor1(const char *id, const char *option, const char *word, QorInterface *app) {
    on_gui(app, [=] { app->TextColor(id, option, word); });
}

void qi_TextColor2(const char *id, const char *option, double r, double g, double b, QorInterface *app) {
    // The colour parts are converted here, on the calling thread, and reach TextColor without a
    // range check in this bridge.
    int red = to_int(r), green = to_int(g), blue = to_int(b);
    on_gui(app, [=] { app->TextColor(id, option, red, green, blue); });
}

void qi_TextClear(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->TextClear(id); });
}

std::string qi_TextGet(const char *id, QorInterface *app) {
    std::string result;
    // The lambda writes into a local of this function by reference. That is sound only while
    // on_gui returns after the lambda has run; a version that merely queued it would write into a
    // dead stack frame.
    on_gui(app, [&] { result = app->TextGet(id); });
    return result;
}

std::string qi_TextGet3(const char *id, double line, QorInterface *app) {
    int n = to_int(line);
    std::string result;
    on_gui(app, [&] { result = app->TextGet(id, n); });
    return result;
}

int qi_TextGet2(const char *id, const char *option, QorInterface *app) {
    int result = 0;
    // The three number queries share the name TextGet and differ by what follows the option:
    // nothing here, a line number in qi_TextGet4, a text in qi_TextGet5.
    on_gui(app, [&] { result = app->TextGet(id, option); });
    return result;
}

int qi_TextGet4(const char *id, const char *option, double line, QorInterface *app) {
    int n = to_int(line), result = 0;
    on_gui(app, [&] { result = app->TextGet(id, option, n); });
    return result;
}

int qi_TextGet5(const char *id, const char *option, const char *text, QorInterface *app) {
    int result = 0;
    on_gui(app, [&] { result = app->TextGet(id, option, text); });
    return result;
}
