// The menus and containers family (menus, pop-up menus, scroll, split,
// stack and tab views): the handlers of its command kinds, the wrappers of
// its function codes, and its qi_ bridges. Its widgets live in
// gui/module/menus/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"

// ------------------------------------------------------------- handlers

QOR_HANDLER(createmenu) {
    // The command is written as head, item, shortcut, view and popped backwards. All four are
    // texts, so an exchange would go unnoticed by the compiler and by the value stack.
    const char *view = text_arg(), *shortcut = text_arg(), *item = text_arg(), *head = text_arg();
    if (!ready(cmd, app)) return;
    qi_CreateMenu(head, item, shortcut, view, app);
}

QOR_HANDLER(menu2) {
    const char *view = text_arg();
    // Here a number stands where createmenu has its item text, so the pops are text, number, text.
    double radio = number_arg();
    const char *head = text_arg();
    if (!ready(cmd, app)) return;
    qi_Menu2(head, radio, view, app);
}

QOR_HANDLER(menu3) {
    const char *view = text_arg(), *option = text_arg(), *item = text_arg(), *head = text_arg();
    if (!ready(cmd, app)) return;
    qi_Menu3(head, item, option, view, app);
}

QOR_HANDLER(submenu1) {
    // Five texts: the submenu lies between the head and the item, which is why it is popped just
    // before the head.
    const char *view = text_arg(), *shortcut = text_arg(), *item = text_arg(), *submenu = text_arg();
    const char *head = text_arg();
    if (!ready(cmd, app)) return;
    qi_SubMenu1(head, submenu, item, shortcut, view, app);
}

QOR_HANDLER(submenu2) {
    const char *view = text_arg();
    double radio = number_arg();
    const char *submenu = text_arg(), *head = text_arg();
    if (!ready(cmd, app)) return;
    qi_SubMenu2(head, submenu, radio, view, app);
}

QOR_HANDLER(submenu3) {
    const char *view = text_arg(), *option = text_arg(), *item = text_arg(), *submenu = text_arg();
    const char *head = text_arg();
    if (!ready(cmd, app)) return;
    qi_SubMenu3(head, submenu, item, option, view, app);
}

QOR_HANDLER(tab) {
    const char *view = text_arg(), *orientation = text_arg(), *id = text_arg();
    // The corner coordinates were written first, so they are lowest on the stack and come off as
    // y2, x2, y1, x1.
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_Tab(x1, y1, x2, y2, id, orientation, view, app);
}

QOR_HANDLER(tabset) {
    // The pops have the shape of id_number in lists.cpp, but that helper is in an unnamed
    // namespace there and cannot be reached from here, so tabset, tabdel and stackview2 write it
    // out.
    double n = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TabSet(id, n, app);
}

QOR_HANDLER(tabadd) {
    const char *label = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TabAdd(id, label, app);
}

QOR_HANDLER(tabdel) {
    double n = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TabDel(id, n, app);
}

QOR_HANDLER(scrollbar) {
    const char *target = text_arg();
    // The type lies between two texts: target is popped above it and id below it.
    double type = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_Scrollbar(id, type, target, app);
}

QOR_HANDLER(scrollbarset1) {
    double value = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_ScrollbarSet1(id, option, value, app);
}

QOR_HANDLER(scrollbarset2) {
    // The second number is on top, so b is popped before a and the bridge receives them as a, b.
    double b = number_arg(), a = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_ScrollbarSet2(id, option, a, b, app);
}

QOR_HANDLER(splitview1) {
    const char *view = text_arg();
    // The vertical flag is written before thickBar, so thickBar is popped first. Both are numbers,
    // and only this order tells them apart.
    double thickBar = number_arg(), vertical = number_arg();
    const char *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_SplitView1(x1, y1, x2, y2, id, vertical, thickBar, view, app);
}

QOR_HANDLER(splitview2) {
    double position = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SplitView2(id, option, position, app);
}

QOR_HANDLER(splitview3) {
    // The minimum for the second part was written last, so min2 is popped before min1.
    double min2 = number_arg(), min1 = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_SplitView3(id, option, min1, min2, app);
}

QOR_HANDLER(stackview1) {
    const char *view = text_arg();
    double count = number_arg();
    const char *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_StackView1(x1, y1, x2, y2, id, count, view, app);
}

QOR_HANDLER(stackview2) {
    double n = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_StackView2(id, n, app);
}

// ------------------------------------------------------------- wrappers

QOR_WRAPPER(popupmenu) {
    // Two numbers at index 0 and 1, then the items at 2 and the view at 3. Nothing is popped,
    // because function arguments are read by position.
    result_text(qi_PopUpMenu(number_of(args, 0), number_of(args, 1), text_of(args, 2), text_of(args, 3), app));
}

QOR_WRAPPER(scrollbarget) { result_number(qi_ScrollbarGet(text_of(args, 0), text_of(args, 1), app)); }

QOR_WRAPPER(splitviewget) { result_number(qi_SplitViewGet(text_of(args, 0), text_of(args, 1), app)); }

QOR_WRAPPER(stackviewget) { result_number(qi_StackViewGet(text_of(args, 0), app)); }

QOR_WRAPPER(tabviewget) { result_number(qi_TabViewGet(text_of(args, 0), app)); }

// ---------------------------------------------------------------- bridges

void qi_CreateMenu(const char *head, const char *item, const char *shortcut, const char *view, QorInterface *app) {
    // Head and item are translated, while shortcut and view are passed as written. The other menu
    // bridges translate the head in the same way, so a menu made from "File" and shown as "Datei"
    // is later asked for as "Datei" too.
    const char *shownHead = translated(head), *shownItem = translated(item);
    on_gui(app, [=] { app->CreateMenu(shownHead, shownItem, shortcut, view); });
}

void qi_Menu2(const char *head, double radio, const char *view, QorInterface *app) {
    const char *shownHead = translated(head);
    int on = to_int(radio);
    // Converted to an integer first, because the app method receives the radio setting as an int
    // and not as the program's double.
    on_gui(app, [=] { app->Menu(shownHead, on, view); });
}

void qi_Menu3(const char *head, const char *item, const char *option, const char *view, QorInterface *app) {
    const char *shownHead = translated(head), *shownItem = translated(item);
    // The option is a word for the program and not a label, so it is left untranslated.
    on_gui(app, [=] { app->Menu3(shownHead, shownItem, option, view); });
}

void qi_SubMenu1(const char *head, const char *submenu, const char *item, const char *shortcut, const char *view,
                 QorInterface *app) {
    const char *shownHead = translated(head), *shownSub = translated(submenu), *shownItem = translated(item);
    on_gui(app, [=] { app->SubMenu(shownHead, shownSub, shownItem, shortcut, view); });
}

void qi_SubMenu2(const char *head, const char *submenu, double radio, const char *view, QorInterface *app) {
    const char *shownHead = translated(head), *shownSub = translated(submenu);
    int on = to_int(radio);
    // Calls the same method name as qi_SubMenu1 with four arguments instead of five; the whole
    // number in third place stands where the item and shortcut texts are there.
    on_gui(app, [=] { app->SubMenu(shownHead, shownSub, on, view); });
}

void qi_SubMenu3(const char *head, const char *submenu, const char *item, const char *option, const char *view,
                 QorInterface *app) {
    const char *shownHead = translated(head), *shownSub = translated(submenu), *shownItem = translated(item);
    on_gui(app, [=] { app->SubMenu3(shownHead, shownSub, shownItem, option, view); });
}

std::string qi_PopUpMenu(double x, double y, const char *items, const char *view, QorInterface *app) {
    // Each label (a piece between "|") in the program's language.
    std::string shown, piece;
    // Walks the items and collects characters until a bar or the end. With "Copy|--|Paste" and
    // German as the language, the result is "Kopieren|--|Einfügen". The items must be a terminated
    // string, since the terminator ends the loop.
    for (const char *p = items;; p++) {
        // The terminator closes a piece just as a bar does. Without that the last label, which has
        // no bar after it, would be lost.
        if (*p == '|' || *p == '\0') {
            // A piece that is exactly "--" is copied as it stands, so a translation cannot change
            // it. The others are appended at once, before translated is called for the next piece.
            shown += piece == "--" ? piece : std::string(translated(piece.c_str()));
            piece.clear();
            // The end is tested after the piece has been added but before the bar is, so the text
            // gets no bar at its end.
            if (!*p) break;
            shown += '|';
        } else {
            piece += *p;
        }
    }
    std::string result;
    // Captured by reference, so that the lambda can read the assembled string and write the
    // answer. Both locals are in use until on_gui returns.
    on_gui(app, [&] { result = app->PopUpMenu(x, y, shown.c_str(), view); });
    return result;
}

int qi_MenuHeight(QorInterface *app) {
    // Starts at -1, which no real height would be, so a caller can tell that nothing was assigned.
    // The other reads in these bridges start at 0.
    int result = -1;
    on_gui(app, [&] { result = app->MenuHeight(); });
    return result;
}

void qi_Tab(double x1, double y1, double x2, double y2, const char *id, const char *orientation, const char *view,
            QorInterface *app) {
    // Orientation is a setting and the id a name, so neither is translated; the labels come later
    // through qi_TabAdd.
    on_gui(app, [=] { app->Tab(x1, y1, x2, y2, id, orientation, view); });
}

void qi_TabSet(const char *id, double n, QorInterface *app) {
    int page = to_int(n);
    on_gui(app, [=] { app->TabSet(id, page); });
}

void qi_TabAdd(const char *id, const char *label, QorInterface *app) {
    // The label is what the user reads on the tab, so it is translated; the id must stay as
    // written to find the tab view.
    const char *shown = translated(label);
    on_gui(app, [=] { app->TabAdd(id, shown); });
}

void qi_TabDel(const char *id, double n, QorInterface *app) {
    // The page number is passed on without any shift or range check here, as in qi_TabSet.
    int page = to_int(n);
    on_gui(app, [=] { app->TabDel(id, page); });
}

int qi_TabViewGet(const char *id, QorInterface *app) {
    int result = 0;
    on_gui(app, [&] { result = app->TabViewGet(id); });
    return result;
}

void qi_Scrollbar(const char *id, double type, const char *target, QorInterface *app) {
    int bars = to_int(type);
    on_gui(app, [=] { app->Scrollbar(id, bars, target); });
}

void qi_ScrollbarSet1(const char *id, const char *option, double value, QorInterface *app) {
    // The value stays a double, so a fractional setting is not cut to a whole number on the way.
    // The same goes for the pair in qi_ScrollbarSet2.
    on_gui(app, [=] { app->ScrollbarSet(id, option, value); });
}

void qi_ScrollbarSet2(const char *id, const char *option, double a, double b, QorInterface *app) {
    on_gui(app, [=] { app->ScrollbarSet(id, option, a, b); });
}

double qi_ScrollbarGet(const char *id, const char *option, QorInterface *app) {
    // The result is a double because scrollbar readings may have a fraction; 0 is what the caller
    // gets if nothing is assigned.
    double result = 0;
    on_gui(app, [&] { result = app->ScrollbarGet(id, option); });
    return result;
}

void qi_SplitView1(double x1, double y1, double x2, double y2, const char *id, double vertical, double thickBar,
                   const char *view, QorInterface *app) {
    int sideBySide = to_int(vertical), thick = to_int(thickBar);
    // SplitView is called in three forms, told apart by their arguments: this one with coordinates
    // makes the view, the one with three arguments takes a position, and the one with four takes
    // two minimums.
    on_gui(app, [=] { app->SplitView(x1, y1, x2, y2, id, sideBySide, thick, view); });
}

void qi_SplitView2(const char *id, const char *option, double position, QorInterface *app) {
    on_gui(app, [=] { app->SplitView(id, option, position); });
}

void qi_SplitView3(const char *id, const char *option, double min1, double min2, QorInterface *app) {
    on_gui(app, [=] { app->SplitView(id, option, min1, min2); });
}

double qi_SplitViewGet(const char *id, const char *option, QorInterface *app) {
    double result = 0;
    on_gui(app, [&] { result = app->SplitViewGet(id, option); });
    return result;
}

void qi_StackView1(double x1, double y1, double x2, double y2, const char *id, double count, const char *view,
                   QorInterface *app) {
    int pages = to_int(count);
    // StackViews with seven arguments makes the view with its count of pages; qi_StackView2 calls
    // it with just an id and a page number. The count is converted first, so the app receives a
    // whole number.
    on_gui(app, [=] { app->StackViews(x1, y1, x2, y2, id, pages, view); });
}

void qi_StackView2(const char *id, double n, QorInterface *app) {
    int page = to_int(n);
    on_gui(app, [=] { app->StackViews(id, page); });
}

int qi_StackViewGet(const char *id, QorInterface *app) {
    // The local is filled on the GUI thread and read here afterwards, so the function depends on
    // on_gui finishing the lambda before it returns.
    int result = 0;
    on_gui(app, [&] { result = app->StackViewGet(id); });
    return result;
}
