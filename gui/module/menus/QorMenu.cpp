// The menu bar, menus and items, and the menu operations: menus and
// submenus made on first use, separators, item states, radio mode, the
// synchronous pop-up menu and the menu-bar height.
#include "gui/module/menus/QorMenu.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorList.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"
#include "gui/module/views/QorWindow.h"

#include <QActionGroup>
#include <QPointer>

#include <vector>

// ----------------------------------------------------------- the menu bar

QorMenuBar::QorMenuBar(QorView *view) : QorWidget(QRect(), "menubar", view) {
    setNativeMenuBar(false);  // the bar belongs to the view, not the desktop
    // The bar is still empty, so this height is provisional; menu_for calls Fit after each menu it
    // adds.
    PlaceNewFixed(QRect(0, 0, view->width(), sizeHint().height()), follow::TOP | follow::LEFT_RIGHT);
}

// Only direct children of the view are searched, so a bar inside a nested view is not taken for
// this one. Without make the result may be NULL, which menus_titled accepts.
QorMenuBar *QorMenuBar::Of(QorView *view, bool make) {
    for (QObject *child : view->children())
        if (auto *bar = dynamic_cast<QorMenuBar *>(child)) return bar;
    return make ? new QorMenuBar(view) : nullptr;
}

// A narrow bar wraps its menus onto more rows, and heightForWidth gives the height for that. When
// it has no answer above 0, the size hint is used.
void QorMenuBar::Fit() {
    int high = heightForWidth(width());
    SetFrame(QRect(0, 0, width(), high > 0 ? high : sizeHint().height()));
}

// ---------------------------------------------------------------- menus

QString shown_text(const QString &label) {
    // Qt reads a single "&" as the mark of a shortcut letter, so "Save & Exit" is passed on as
    // "Save && Exit" and appears as written. The copy is needed because replace changes its string
    // in place.
    QString text = label;
    return text.replace('&', "&&");
}

// The program's own label is kept in the action's data, since the action's text has its ampersands
// doubled and would not compare equal.
QString item_label(const QAction *item) { return item->data().toString(); }

QorMenu::QorMenu(const QString &title, QWidget *parent)
    : QMenu(shown_text(title), parent), label(title), group(new QActionGroup(this)) {
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // Gives a submenu's entry the same data as a plain item, so Find in the menu above finds both
    // by label.
    menuAction()->setData(title);
}

QAction *QorMenu::AddItem(const QString &itemLabel, const QString &shortcut, const std::string &message,
                          QorView *view) {
    QAction *item = addAction(shown_text(itemLabel));
    item->setData(itemLabel);
    QKeySequence keys = shortcut_keys(shortcut);
    take_keys(view->window(), keys);
    item->setShortcut(keys);
    // Brings the new item into line with the menu's current mode, so one added to a radio menu
    // joins its group at once.
    Fit(item);
    // The view may be deleted before the item is chosen; the QPointer then turns NULL and no
    // message is queued. The lambda keeps its own copy of the message.
    QPointer<QorView> sender(view);
    connect(item, &QAction::triggered, this, [this, item, sender, message] {
        // Outside radio mode a marked item stays marked when chosen.
        if (!radio && item->isCheckable()) item->setChecked(true);
        if (sender) sender->Queue(message);
    });
    return item;
}

// Keeps one rule for each mode: in radio mode every item is checkable and in the exclusive group,
// otherwise an item is checkable only while it is marked. The mark is read first, before the group
// and the checkable state are changed.
void QorMenu::Fit(QAction *item) {
    bool marked = item->isCheckable() && item->isChecked();
    if (radio) {
        item->setCheckable(true);
        group->addAction(item);
    } else {
        group->removeAction(item);
        item->setCheckable(marked);
        item->setChecked(marked);
    }
}

// The flag is set before the loop because Fit reads it. Separators and submenu entries take no
// part in radio mode.
void QorMenu::SetRadio(bool on) {
    radio = on;
    for (QAction *item : actions())
        if (!item->isSeparator() && !item->menu()) Fit(item);
}

// An unmarked item stays checkable in radio mode, so that the group can still move the mark to it.
// Outside that mode it becomes a plain item again, which is the state Fit would give it.
void QorMenu::Mark(QAction *item, bool marked) {
    if (marked) item->setCheckable(true);
    item->setChecked(marked);
    if (!marked && !radio) item->setCheckable(false);
}

// Returns the first entry with the label, plain item or submenu; callers that need a submenu must
// test menu() themselves.
QAction *QorMenu::Find(const QString &itemLabel) const {
    for (QAction *item : actions())
        if (!item->isSeparator() && item_label(item) == itemLabel) return item;
    return nullptr;
}

// ------------------------------------------------------------ finding

namespace {

// The menus of a bar titled head, in the bar's order.
std::vector<QorMenu *> menus_titled(QorMenuBar *bar, const QString &head) {
    std::vector<QorMenu *> found;
    // A view without a menu bar simply has no menus, so operations that only look can pass the
    // NULL from QorMenuBar::Of.
    if (!bar) return found;
    for (QAction *entry : bar->actions()) {
        auto *menu = dynamic_cast<QorMenu *>(entry->menu());
        if (menu && menu->label == head) found.push_back(menu);
    }
    return found;
}

// The last menu titled head, appended to the bar when there is none.
QorMenu *menu_for(QorMenuBar *bar, const QString &head) {
    std::vector<QorMenu *> found = menus_titled(bar, head);
    if (!found.empty()) return found.back();
    auto *menu = new QorMenu(head, bar);
    bar->addMenu(menu);
    // One more menu can push the bar onto another row, so its height is worked out again.
    bar->Fit();
    return menu;
}

// The submenu labelled name in menu: a plain item of that label becomes a
// submenu in its place; made at the end when there is neither.
QorMenu *submenu_for(QorMenu *menu, const QString &name) {
    QAction *entry = menu->Find(name);
    if (entry)
        if (auto *sub = dynamic_cast<QorMenu *>(entry->menu())) return sub;
    auto *sub = new QorMenu(name, menu);
    if (entry) {
        // The submenu goes in before the old item, and only then is the item taken out, so the
        // entry keeps its place in the menu. removeAction only detaches the item; deleting it also
        // ends its shortcut and its message.
        menu->insertMenu(entry, sub);
        menu->removeAction(entry);
        delete entry;
    } else {
        menu->addMenu(sub);
    }
    return sub;
}

// The submenus labelled name in the menus titled head.
std::vector<QorMenu *> submenus_labelled(QorMenuBar *bar, const QString &head, const QString &name) {
    std::vector<QorMenu *> found;
    for (QorMenu *menu : menus_titled(bar, head)) {
        QAction *entry = menu->Find(name);
        if (auto *sub = entry ? dynamic_cast<QorMenu *>(entry->menu()) : nullptr) found.push_back(sub);
    }
    return found;
}

// "view:head:...:label|", the text an item sends.
std::string item_message(QorView *view, const char *head, const char *submenu, const char *item) {
    // Uses the program's own texts: view "V", head "File" and item "Open" give "V:File:Open|", and
    // with the submenu "Recent" it is "V:File:Recent:Open|".
    std::string text = view->Identifier() + ":" + head + ":";
    if (submenu) text += std::string(submenu) + ":";
    return text + item + "|";
}

void add_entry(QorMenu *menu, const char *item, const char *shortcut, const std::string &message, QorView *view) {
    if (std::string(item) == "--")
        menu->addSeparator();
    else
        menu->AddItem(qtext(item), qtext(shortcut), message, view);
}

enum class item_state { NONE, DISABLE, ENABLE, MARK, PLAIN, REMOVE };

// The state an option text asks for: the last keyword found in the order
// disable, enable, mark, plain (and remove) wins.
item_state state_of(const char *option, bool removable) {
    // The tests are separate and not chained, so each later match overwrites the one before.
    // "disable mark" therefore only marks the item and leaves it enabled or disabled as it was.
    item_state state = item_state::NONE;
    if (has_keyword(option, "disable")) state = item_state::DISABLE;
    if (has_keyword(option, "enable")) state = item_state::ENABLE;
    if (has_keyword(option, "mark")) state = item_state::MARK;
    if (has_keyword(option, "plain")) state = item_state::PLAIN;
    if (removable && has_keyword(option, "remove")) state = item_state::REMOVE;
    return state;
}

// The state an option asks for; NONE after "Unknown option" is reported.
item_state wanted_state(QorInterface *app, const char *option, bool removable) {
    item_state state = state_of(option, removable);
    if (state == item_state::NONE) app->ErrorGen("Unknown option");
    return state;
}

void apply_state(QorMenu *menu, const QString &itemLabel, item_state state) {
    QAction *item = menu->Find(itemLabel);
    // A label that is not in the menu is passed over without a report.
    if (!item) return;
    switch (state) {
    case item_state::DISABLE: item->setEnabled(false); break;
    case item_state::ENABLE: item->setEnabled(true); break;
    case item_state::MARK: menu->Mark(item, true); break;
    case item_state::PLAIN: menu->Mark(item, false); break;
    case item_state::REMOVE:
        menu->removeAction(item);
        delete item;
        break;
    case item_state::NONE: break;
    }
}

}  // namespace

// ------------------------------------------------------------ operations

void QorInterface::CreateMenu(const char *head, const char *item, const char *shortcut, const char *view) {
    // The bar and the menu are made on first use, even if the first entry is only a separator.
    QorView *target = lookup_view(this, view);
    if (!target) return;
    QorMenu *menu = menu_for(QorMenuBar::Of(target, true), qtext(head));
    add_entry(menu, item, shortcut, item_message(target, head, nullptr, item), target);
}

void QorInterface::SubMenu(const char *head, const char *submenu, const char *item, const char *shortcut,
                           const char *view) {
    QorView *target = lookup_view(this, view);
    // "--" stands for a separator and cannot name a submenu. The test comes before menu_for, so
    // such a call does not leave an empty menu behind.
    if (!target || std::string(submenu) == "--") return;
    QorMenu *menu = menu_for(QorMenuBar::Of(target, true), qtext(head));
    QorMenu *sub = submenu_for(menu, qtext(submenu));
    add_entry(sub, item, shortcut, item_message(target, head, submenu, item), target);
}

void QorInterface::Menu(const char *head, int radio, const char *view) {
    QorView *target = lookup_view(this, view);
    if (!target) return;
    // Looks without making a bar. If several menus share the title, only the first changes its
    // mode, whereas Menu3 changes the item in all of them.
    std::vector<QorMenu *> menus = menus_titled(QorMenuBar::Of(target, false), qtext(head));
    if (!menus.empty()) menus.front()->SetRadio(radio != 0);
}

void QorInterface::SubMenu(const char *head, const char *submenu, int radio, const char *view) {
    QorView *target = lookup_view(this, view);
    if (!target) return;
    std::vector<QorMenu *> subs = submenus_labelled(QorMenuBar::Of(target, false), qtext(head), qtext(submenu));
    if (!subs.empty()) subs.front()->SetRadio(radio != 0);
}

void QorInterface::Menu3(const char *head, const char *item, const char *option, const char *view) {
    QorView *target = lookup_view(this, view);
    if (!target) return;
    // The option is judged before any menu is looked up, so a wrong one is reported even when the
    // view has no menus.
    item_state state = wanted_state(this, option, true);
    if (state == item_state::NONE) return;
    for (QorMenu *menu : menus_titled(QorMenuBar::Of(target, false), qtext(head))) apply_state(menu, qtext(item), state);
}

void QorInterface::SubMenu3(const char *head, const char *submenu, const char *item, const char *option,
                            const char *view) {
    QorView *target = lookup_view(this, view);
    if (!target) return;
    // Here "remove" is not accepted: alone it counts as an unknown option, and beside another
    // keyword it is ignored.
    item_state state = wanted_state(this, option, false);
    if (state == item_state::NONE) return;
    for (QorMenu *sub : submenus_labelled(QorMenuBar::Of(target, false), qtext(head), qtext(submenu)))
        apply_state(sub, qtext(item), state);
}

std::string QorInterface::PopUpMenu(double x, double y, const char *items, const char *view) {
    QorView *target = lookup_view(this, view);
    if (!target) return "";
    QMenu popup(target);
    popup.setObjectName("QorPopup");
    // Empty pieces are kept by split, so "A||B" gives three items, the middle one without text.
    for (const QString &piece : qtext(items).split('|')) {
        if (piece == "--") {
            popup.addSeparator();
            continue;
        }
        popup.addAction(shown_text(piece))->setData(piece);
    }
    // The program waits here until the user chooses or dismisses the menu.
    QAction *chosen = popup.exec(target->mapToGlobal(QPoint(coordinate(x), coordinate(y))));
    // The actions belong to the popup, which ends with this function, so the label is copied out
    // here. It comes from the data, without doubled ampersands; a dismissed menu gives an empty
    // text.
    return chosen ? utf8(chosen->data().toString()) : "";
}

int QorInterface::MenuHeight() {
    for (int i = 0; i < viewList->CountItems(); i++) {
        auto *window = dynamic_cast<QorWindow *>(viewList->ItemAt(i) ? viewList->ItemAt(i)->window() : nullptr);
        if (!window) continue;
        // The first program window with a menu bar decides, and findChild also looks inside nested
        // views. A bar 21 high gives 20; -1 means that no bar was found.
        if (auto *bar = window->findChild<QorMenuBar *>()) return bar->height() - 1;
    }
    return -1;
}
