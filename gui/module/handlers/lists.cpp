// The list controls family (list boxes, drop boxes, column boxes, tree
// boxes): the handlers of its command kinds, the wrappers of its function
// codes, and its qi_ bridges. Its widgets live in gui/module/lists/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/lists/QorColumnListView.h"
#include "gui/module/lists/QorListView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The shapes most handlers share: the list's identifier, alone or with a
// number or a text after it.
void id_only(const command *cmd, QorInterface *app, void (*bridge)(const char *, QorInterface *)) {
    // The argument comes off the value stack before ready is asked, so the stack is left the same
    // whether or not the bridge is then called. The handlers below keep this order too.
    const char *id = text_arg();
    if (ready(cmd, app)) bridge(id, app);
}

void id_number(const command *cmd, QorInterface *app, void (*bridge)(const char *, double, QorInterface *)) {
    // Arguments come off last one first. For a command written as id, n the number is on top, so
    // it is popped before the id and then handed to the bridge in the written order.
    double n = number_arg();
    const char *id = text_arg();
    if (ready(cmd, app)) bridge(id, n, app);
}

void id_text(const command *cmd, QorInterface *app, void (*bridge)(const char *, const char *, QorInterface *)) {
    // Two pops in one declaration are well ordered: each initialiser finishes before the next
    // begins, so text is taken first and id second. Putting the two text_arg calls straight into
    // the bridge call would leave their order to the compiler.
    const char *text = text_arg(), *id = text_arg();
    if (ready(cmd, app)) bridge(id, text, app);
}

}  // namespace

// ------------------------------------------------------------- list boxes

QOR_HANDLER(createlistbox) {
    // The program writes x1, y1, x2, y2, id, scrollbars, view; the pops run backwards from view to
    // x1. A pop moved out of this order would hand a value to the wrong parameter or meet a value
    // of the wrong kind.
    const char *view = text_arg();
    double scrollbars = number_arg();
    const char *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_CreateListBox(x1, y1, x2, y2, id, scrollbars, view, app);
}

QOR_HANDLER(clearitems) { id_only(cmd, app, qi_ClearItems); }
QOR_HANDLER(listboxadd1) { id_text(cmd, app, qi_ListboxAdd1); }

QOR_HANDLER(listboxadd2) {
    const char *text = text_arg();
    // The position sits between the two texts, so id_text and id_number do not fit and the three
    // pops are written out.
    double position = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_ListboxAdd2(id, position, text, app);
}

QOR_HANDLER(removeitem) { id_text(cmd, app, qi_RemoveItem); }
QOR_HANDLER(listboxremove) { id_number(cmd, app, qi_ListboxRemove); }
QOR_HANDLER(listboxselect) { id_number(cmd, app, qi_ListboxSelect); }
QOR_HANDLER(listsort) { id_only(cmd, app, qi_ListSort); }

// Function codes read their arguments by index, the first at 0, instead of popping them. That is
// why the reads can stand inside the bridge call, where the order of evaluation is not fixed.
QOR_WRAPPER(listboxget) { result_text(qi_ListboxGet(text_of(args, 0), number_of(args, 1), app)); }
QOR_WRAPPER(listboxcount) { result_number(qi_ListboxCount(text_of(args, 0), app)); }
QOR_WRAPPER(listboxgetnum) { result_number(qi_ListboxGetNum(text_of(args, 0), app)); }

// ------------------------------------------------------------- drop boxes

QOR_HANDLER(createdropbox) {
    // Three texts in a row: view is the last argument and is popped first, then label, then id.
    // All three have the same type, so a swap here would compile without complaint.
    const char *view = text_arg(), *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_CreateDropBox(x1, y1, x2, y2, id, label, view, app);
}

QOR_HANDLER(createitem) { id_text(cmd, app, qi_CreateItem); }
QOR_HANDLER(dropboxclear) { id_only(cmd, app, qi_DropBoxClear); }
QOR_HANDLER(dropboxremove) { id_number(cmd, app, qi_DropBoxRemove); }
QOR_HANDLER(dropboxselect) { id_number(cmd, app, qi_DropBoxSelect); }

QOR_WRAPPER(dropboxget) { result_text(qi_DropBoxGet(text_of(args, 0), number_of(args, 1), app)); }
QOR_WRAPPER(dropboxcount) { result_number(qi_DropBoxCount(text_of(args, 0), app)); }
QOR_WRAPPER(dropboxgetnum) { result_number(qi_DropboxGetNum(text_of(args, 0), app)); }

// -------------------------------------------------------------- tree boxes

QOR_HANDLER(treebox1) {
    const char *view = text_arg();
    // Same argument order as createlistbox: the scrollbars number lies between view and id, and
    // the four coordinates lie beneath them.
    double scrollbars = number_arg();
    const char *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_TreeBox1(x1, y1, x2, y2, id, scrollbars, view, app);
}

QOR_HANDLER(treebox2) { id_text(cmd, app, qi_TreeBox2); }

QOR_HANDLER(treebox3) {
    // The written order is id, head, text, expanded, so the number is on top and the id comes off
    // last.
    double expanded = number_arg();
    const char *text = text_arg(), *head = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TreeBox3(id, head, text, expanded, app);
}

QOR_HANDLER(treebox12) {
    double position = number_arg();
    const char *text = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TreeBox12(id, text, position, app);
}

// The form with two texts and three numbers compiles to this kind, whose
// arguments are one number after two texts: the second pop meets a number,
// and the value stack reports it, so the form always stops the program.
QOR_HANDLER(treebox13) {
    double n = number_arg();
    const char *text = text_arg();
    if (host->stopping()) return;  // reported once
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_Treebox13(id, text, n, app);
}

QOR_HANDLER(treebox4) { id_only(cmd, app, qi_TreeBox4); }
QOR_HANDLER(treebox5) { id_text(cmd, app, qi_TreeBox5); }
QOR_HANDLER(treebox7) { id_number(cmd, app, qi_TreeBox7); }
QOR_HANDLER(treebox8) { id_number(cmd, app, qi_TreeBox8); }

QOR_HANDLER(treebox9) {
    // The bridge takes id, head, text, which is the reverse of the pops. Head and text are both
    // strings, so only this order keeps them apart.
    const char *text = text_arg(), *head = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_TreeBox9(id, head, text, app);
}

QOR_HANDLER(treebox10) { id_text(cmd, app, qi_TreeBox10); }
QOR_HANDLER(treebox11) { id_text(cmd, app, qi_TreeBox11); }
QOR_HANDLER(treesort) { id_only(cmd, app, qi_TreeSort); }

QOR_WRAPPER(treeboxget) { result_text(qi_TreeboxGet(text_of(args, 0), number_of(args, 1), app)); }
QOR_WRAPPER(treeboxcount) { result_number(qi_TreeboxCount(text_of(args, 0), app)); }
QOR_WRAPPER(treeboxgetnum) { result_number(qi_TreeboxGetNum(text_of(args, 0), app)); }

QOR_WRAPPER(treeboxgetopt) {
    // The one tree wrapper with a second text: index 1 is a text and index 2 the number, while
    // treeboxget has its number at index 1.
    result_number(qi_TreeboxGetOpt(text_of(args, 0), text_of(args, 1), number_of(args, 2), app));
}

// ------------------------------------------------------------ column boxes

QOR_HANDLER(filebox) {
    // Nine arguments, popped from view back to x1. The options text lies between view and the
    // scrollbar number, which is why two texts are popped before the first number.
    const char *view = text_arg(), *options = text_arg();
    double scrollbar = number_arg();
    const char *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_FileBox(x1, y1, x2, y2, id, scrollbar, options, view, app);
}

QOR_HANDLER(columnboxadd) {
    const char *text = text_arg();
    // The three numbers were written as column, row, height, so height is popped first and column
    // last. The bridge gets them back in the written order.
    double height = number_arg(), row = number_arg(), column = number_arg();
    const char *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_ColumnBoxAdd(id, column, row, height, text, app);
}

QOR_HANDLER(fileboxadd2) {
    const char *align = text_arg();
    // The numbers come off as width, minWidth, maxWidth, position because they were written the
    // other way round. All four are doubles, so the compiler cannot catch an exchange.
    double width = number_arg(), minWidth = number_arg(), maxWidth = number_arg(), position = number_arg();
    const char *title = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_FileBoxAdd2(id, title, position, maxWidth, minWidth, width, align, app);
}

QOR_HANDLER(fileboxclear) { id_only(cmd, app, qi_FileBoxClear); }
QOR_HANDLER(columnboxremove) { id_number(cmd, app, qi_ColumnBoxRemove); }
QOR_HANDLER(columnboxselect) { id_number(cmd, app, qi_ColumnBoxSelect); }

QOR_HANDLER(columnboxcolor) {
    // Blue is on top of the stack and red lowest. Popping them as r, g, b would exchange red and
    // blue.
    double b = number_arg(), g = number_arg(), r = number_arg();
    const char *option = text_arg(), *id = text_arg();
    if (!ready(cmd, app)) return;
    qi_ColumnBoxColor(id, option, r, g, b, app);
}

QOR_WRAPPER(columnboxget) {
    // The column is index 1 and the row index 2, the same column-before-row order that
    // columnboxadd uses.
    result_text(qi_ColumnBoxGet(text_of(args, 0), number_of(args, 1), number_of(args, 2), app));
}
QOR_WRAPPER(columnboxcount) { result_number(qi_ColumnBoxCount(text_of(args, 0), app)); }
QOR_WRAPPER(columnboxgetnum) { result_number(qi_ColumnboxGetNum(text_of(args, 0), app)); }

// ---------------------------------------------------------------- feeds

namespace {

// What an operation answers, run on the GUI thread.
template <class Result, class Work>
Result answer(QorInterface *app, Work work) {
    // Value-initialised, so the caller gets 0 or an empty string if the work assigns nothing.
    Result result{};
    // The lambda writes to a local through a reference, so this relies on on_gui returning after
    // the work is done. Result cannot be deduced from the arguments, hence the explicit
    // answer<int> and answer<std::string> at the calls.
    on_gui(app, [&] { result = work(); });
    return result;
}

// A feed found by its identifier stays the one the identifier names until
// its list goes (the feed closes) or a list box or column box is made or
// gets a column anywhere (which could come first in the lookup): then it is
// looked up again.
long list_changes = 0;

// Remembers the last feed looked up, so that a run of adds to one list does not go through on_gui
// for a lookup each time. The entry is good while the feed is open, the id is the same and
// list_changes has not moved since Keep.
template <class Feed>
struct FeedCache {
    // A copy of the identifier, so Holds compares the characters and does not depend on the
    // caller's pointer.
    std::string id;
    // The value of list_changes when the feed was kept. The count starts at 0 and goes up, so -1
    // matches no real count.
    long changes = -1;
    std::shared_ptr<Feed> feed;
    std::vector<int> columns;  // column boxes: the numbers of its columns

    // The null test has to come first, since Open is called through the pointer. An example of the
    // count: a feed kept at 3 stops matching once a new list box raises list_changes to 4, even if
    // the id is the same.
    bool Holds(const char *name) const { return feed && feed->Open() && changes == list_changes && id == name; }
    // Replaces the whole entry except columns, which the column box lookup must set itself right
    // afterwards. Replacing feed also drops this cache's share of the previous one.
    void Keep(const char *name, std::shared_ptr<Feed> found) {
        id = name;
        changes = list_changes;
        feed = std::move(found);
    }
};

// One entry for each kind of list. Adding in turn to two list boxes therefore looks the feed up on
// every add, while filling one and then the other needs one lookup for each.
FeedCache<QorListBoxFeed> listbox_cache;
FeedCache<QorColumnBoxFeed> columnbox_cache;

// The feed of list box id; a missing one stops the program.
QorListBoxFeed &listbox_feed_of(const char *id, QorInterface *app) {
    // The lookup itself runs on the GUI thread; Holds and Keep run on the calling thread, as do
    // the increments of list_changes, so the cache and its count are not touched inside the
    // lambdas.
    if (!listbox_cache.Holds(id)) {
        std::shared_ptr<QorListBoxFeed> found;
        on_gui(app, [&] { found = listbox_feed(app, id); });
        listbox_cache.Keep(id, std::move(found));
    }
    // The reference points into the cached feed. The next lookup may replace that feed, so use the
    // reference at once and do not store it.
    return *listbox_cache.feed;
}

QorColumnBoxFeed &columnbox_feed_of(const char *id, QorInterface *app) {
    if (!columnbox_cache.Holds(id)) {
        std::shared_ptr<QorColumnBoxFeed> found;
        // The lookup fills the feed and its column numbers together, so both describe the same box
        // at the same moment.
        std::vector<int> columns;
        on_gui(app, [&] { found = columnbox_feed(app, id, columns); });
        columnbox_cache.Keep(id, std::move(found));
        // Stored next to Keep, under the same change count. Leaving this out would check new cells
        // against the columns of the box that was cached before.
        columnbox_cache.columns = std::move(columns);
    }
    return *columnbox_cache.feed;
}

}  // namespace

// ---------------------------------------------------------------- bridges

void qi_CreateListBox(double x1, double y1, double x2, double y2, const char *id, double scrollbars,
                      const char *view, QorInterface *app) {
    // A new list box may come first in the lookup for an id that is already cached, so the count
    // is raised to force a new lookup. It covers both caches, because they compare with the same
    // counter.
    list_changes++;
    int bars = to_int(scrollbars);
    // The lambda copies pointers, not the characters behind them, so id and view must stay valid
    // until the GUI thread has used them.
    on_gui(app, [=] { app->CreateListBox(x1, y1, x2, y2, id, bars, view); });
}

void qi_ClearItems(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->ClearItems(id); });
}

void qi_ListboxAdd1(const char *id, const char *text, QorInterface *app) {
    // The text is translated and turned into a QString before the add, because the item goes to
    // the feed directly and not through on_gui.
    QString shown = qtext(translated(text));
    // Row -1 marks an add without a position. It cannot be mistaken for a row from qi_ListboxAdd2,
    // whose lowest row is 0.
    listbox_feed_of(id, app).Add({-1, std::move(shown)});
}

// Below 1 the item goes first; past the end, last.
void qi_ListboxAdd2(const char *id, double position, const char *text, QorInterface *app) {
    QString shown = qtext(translated(text));
    // Program positions count from 1 and feed rows from 0: position 3 gives row 2, while 0 and -5
    // are both raised to 1 and give row 0. The clamp keeps a low position from turning into the -1
    // of qi_ListboxAdd1.
    int row = std::max(to_int(position), 1) - 1;
    listbox_feed_of(id, app).Add({row, std::move(shown)});
}

void qi_RemoveItem(const char *id, const char *text, QorInterface *app) {
    // The add translates its text, so the removal does too. If "Red" was added as "Rot", "Rot" is
    // what has to be passed here.
    const char *shown = translated(text);
    on_gui(app, [=] { app->RemoveItem(id, shown); });
}

void qi_ListboxRemove(const char *id, double n, QorInterface *app) {
    int item = to_int(n);
    // The item number goes on as the program gave it, without the step from 1-based to 0-based
    // that qi_ListboxAdd2 makes for the feed.
    on_gui(app, [=] { app->ListboxRemove(id, item); });
}

void qi_ListboxSelect(const char *id, double n, QorInterface *app) {
    int item = to_int(n);
    on_gui(app, [=] { app->ListboxSelect(id, item); });
}

void qi_ListSort(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->ListSort(id); });
}

std::string qi_ListboxGet(const char *id, double n, QorInterface *app) {
    int item = to_int(n);
    return answer<std::string>(app, [=] { return app->ListboxGet(id, item); });
}

int qi_ListboxCount(const char *id, QorInterface *app) {
    return answer<int>(app, [=] { return app->ListboxCount(id); });
}

int qi_ListboxGetNum(const char *id, QorInterface *app) {
    return answer<int>(app, [=] { return app->ListboxGetNum(id); });
}

void qi_CreateDropBox(double x1, double y1, double x2, double y2, const char *id, const char *label,
                      const char *view, QorInterface *app) {
    // The label is text for the user and is translated; id and view are names and go through
    // unchanged. No count is raised, because drop boxes have no cached feed.
    const char *shown = translated(label);
    on_gui(app, [=] { app->CreateDropBox(x1, y1, x2, y2, id, shown, view); });
}

void qi_CreateItem(const char *id, const char *text, QorInterface *app) {
    const char *shown = translated(text);
    on_gui(app, [=] { app->CreateItem(id, shown); });
}

void qi_DropBoxClear(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->DropBoxClear(id); });
}

void qi_DropBoxRemove(const char *id, double n, QorInterface *app) {
    int item = to_int(n);
    on_gui(app, [=] { app->DropBoxRemove(id, item); });
}

void qi_DropBoxSelect(const char *id, double n, QorInterface *app) {
    int item = to_int(n);
    on_gui(app, [=] { app->DropBoxSelect(id, item); });
}

std::string qi_DropBoxGet(const char *id, double n, QorInterface *app) {
    int item = to_int(n);
    return answer<std::string>(app, [=] { return app->DropBoxGet(id, item); });
}

int qi_DropBoxCount(const char *id, QorInterface *app) {
    return answer<int>(app, [=] { return app->DropBoxCount(id); });
}

int qi_DropboxGetNum(const char *id, QorInterface *app) {
    return answer<int>(app, [=] { return app->DropboxGetNum(id); });
}

void qi_TreeBox1(double x1, double y1, double x2, double y2, const char *id, double scrollbars, const char *view,
                 QorInterface *app) {
    // Tree boxes are not found through the two feed caches, so making one leaves list_changes
    // alone, unlike qi_CreateListBox.
    int bars = to_int(scrollbars);
    on_gui(app, [=] { app->TreeBox1(x1, y1, x2, y2, id, bars, view); });
}

void qi_TreeBox2(const char *id, const char *text, QorInterface *app) {
    const char *shown = translated(text);
    on_gui(app, [=] { app->TreeBox2(id, shown); });
}

void qi_TreeBox3(const char *id, const char *head, const char *text, double expanded, QorInterface *app) {
    // The head is copied into a string before translated is called again, so it does not depend on
    // what the second call does with the first result.
    std::string shownHead = translated(head);
    const char *shown = translated(text);
    int open = to_int(expanded);
    // Captured by reference, so the string is not copied a second time. The local shownHead must
    // outlive the lambda, which holds as long as on_gui waits for it.
    on_gui(app, [&] { app->TreeBox3(id, shownHead.c_str(), shown, open); });
}

void qi_TreeBox12(const char *id, const char *text, double position, QorInterface *app) {
    const char *shown = translated(text);
    int at = to_int(position);
    on_gui(app, [=] { app->TreeBox12(id, shown, at); });
}

void qi_Treebox13(const char *id, const char *text, double n, QorInterface *app) {
    int number = to_int(n);
    // Unlike the texts of the neighbouring tree bridges, this one is passed on untranslated.
    on_gui(app, [=] { app->Treebox13(id, text, number); });
}

void qi_TreeBox4(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->TreeBox4(id); });
}

void qi_TreeBox5(const char *id, const char *text, QorInterface *app) {
    const char *shown = translated(text);
    on_gui(app, [=] { app->TreeBox5(id, shown); });
}

void qi_TreeBox7(const char *id, double n, QorInterface *app) {
    int item = to_int(n);
    on_gui(app, [=] { app->TreeBox7(id, item); });
}

void qi_TreeBox8(const char *id, double n, QorInterface *app) {
    int item = to_int(n);
    on_gui(app, [=] { app->TreeBox8(id, item); });
}

void qi_TreeBox9(const char *id, const char *head, const char *text, QorInterface *app) {
    // Copied before the second translated call, as in qi_TreeBox3.
    std::string shownHead = translated(head);
    const char *shown = translated(text);
    on_gui(app, [&] { app->TreeBox9(id, shownHead.c_str(), shown); });
}

void qi_TreeBox10(const char *id, const char *text, QorInterface *app) {
    const char *shown = translated(text);
    on_gui(app, [=] { app->TreeBox10(id, shown); });
}

void qi_TreeBox11(const char *id, const char *text, QorInterface *app) {
    const char *shown = translated(text);
    on_gui(app, [=] { app->TreeBox11(id, shown); });
}

void qi_TreeSort(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->TreeSort(id); });
}

std::string qi_TreeboxGet(const char *id, double n, QorInterface *app) {
    int item = to_int(n);
    return answer<std::string>(app, [=] { return app->TreeboxGet(id, item); });
}

int qi_TreeboxCount(const char *id, QorInterface *app) {
    return answer<int>(app, [=] { return app->TreeboxCount(id); });
}

int qi_TreeboxGetNum(const char *id, QorInterface *app) {
    return answer<int>(app, [=] { return app->TreeboxGetNum(id); });
}

int qi_TreeboxGetOpt(const char *id, const char *text, double n, QorInterface *app) {
    int number = to_int(n);
    // The text is handed over as given, without translation, like the id.
    return answer<int>(app, [=] { return app->TreeboxGetOpt(id, text, number); });
}

void qi_FileBox(double x1, double y1, double x2, double y2, const char *id, double horizontalScrollbar,
                const char *options, const char *view, QorInterface *app) {
    // Making a column box can change which box an id finds first, so the cached feeds are dropped
    // here as well.
    list_changes++;
    // Zero means no scrollbar and any other whole number means one, so 1, 2 and -1 all give true.
    bool scrollbar = to_int(horizontalScrollbar) != 0;
    on_gui(app, [=] { app->FileBox(x1, y1, x2, y2, id, scrollbar, options, view); });
}

// A cell for a column the column box does not have stops the program; any
// other goes through the feed.
void qi_ColumnBoxAdd(const char *id, double column, double row, double height, const char *text,
                     QorInterface *app) {
    QString shown = qtext(translated(text));
    int number = to_int(column);
    // This call has to come before the columns are read, since it refreshes
    // columnbox_cache.columns when the entry is out of date.
    QorColumnBoxFeed &feed = columnbox_feed_of(id, app);
    const std::vector<int> &columns = columnbox_cache.columns;
    // The search is for a column's number, not its place in the list: with columns 1 and 3, number
    // 2 is refused although there are two columns. Row and height are not checked here.
    if (std::find(columns.begin(), columns.end(), number) == columns.end()) {
        on_gui(app, [=] { app->ErrorGen("Column not found"); });
        // Without the return the refused cell would still be handed to the feed.
        return;
    }
    feed.Add({number, to_int(row), to_int(height), std::move(shown)});
}

void qi_FileBoxAdd2(const char *id, const char *title, double position, double maxWidth, double minWidth,
                    double width, const char *align, QorInterface *app) {
    // A new column must be seen by the next qi_ColumnBoxAdd. Without this the cached column list
    // would lack it, and the first cell written to it would end in "Column not found".
    list_changes++;
    const char *shown = translated(title);
    int at = to_int(position);
    // The three widths stay doubles, while the position is made a whole number. The title is
    // translated; align is passed as written.
    on_gui(app, [=] { app->FileBoxAdd(id, shown, at, maxWidth, minWidth, width, align); });
}

void qi_FileBoxClear(const char *id, QorInterface *app) {
    on_gui(app, [=] { app->FileBoxClear(id); });
}

void qi_ColumnBoxRemove(const char *id, double row, QorInterface *app) {
    int r = to_int(row);
    on_gui(app, [=] { app->ColumnBoxRemove(id, r); });
}

void qi_ColumnBoxSelect(const char *id, double row, QorInterface *app) {
    int r = to_int(row);
    on_gui(app, [=] { app->ColumnBoxSelect(id, r); });
}

void qi_ColumnBoxColor(const char *id, const char *option, double r, double g, double b, QorInterface *app) {
    // The bridge takes the colour parts as doubles, like other program numbers, and converts them
    // here. No range is enforced at this point.
    int red = to_int(r), green = to_int(g), blue = to_int(b);
    on_gui(app, [=] { app->ColumnBoxColor(id, option, red, green, blue); });
}

std::string qi_ColumnBoxGet(const char *id, double column, double row, QorInterface *app) {
    // Both numbers are converted before the lambda is built, so the GUI thread receives plain
    // integers.
    int c = to_int(column), r = to_int(row);
    return answer<std::string>(app, [=] { return app->ColumnBoxGet(id, c, r); });
}

int qi_ColumnBoxCount(const char *id, QorInterface *app) {
    return answer<int>(app, [=] { return app->ColumnBoxCount(id); });
}

int qi_ColumnboxGetNum(const char *id, QorInterface *app) {
    return answer<int>(app, [=] { return app->ColumnboxGetNum(id); });
}
