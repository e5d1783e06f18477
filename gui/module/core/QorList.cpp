// The registry of container views and the three lookups through which GUI
// operations find their container, widget or drawing target, with the
// removal of registrations when views go away.
#include "gui/module/core/QorList.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorWidget.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"
#include "gui/module/views/QorWindow.h"

#include <cstdio>
#include <cstring>

void QorList::AddView(const char *name, QWidget *view, int type) {
    entries.push_back({name ? name : "", view, type});
    Changed();
}

int QorList::ViewNum(const char *name) const {
    if (!name) return -1;
    for (size_t i = 0; i < entries.size(); i++)
        if (entries[i].name == name) return int(i);
    return -1;
}

QWidget *QorList::GetView(const char *name) const {
    int i = ViewNum(name);
    return i < 0 ? nullptr : entries[size_t(i)].view;
}

int QorList::GetType(const char *name) const {
    int i = ViewNum(name);
    return i < 0 ? 0 : entries[size_t(i)].type;
}

int QorList::DelView(const char *name) {
    int i = ViewNum(name);
    if (i < 0) return -1;
    entries.erase(entries.begin() + i);
    Changed();
    return i;
}

void QorList::DelAll() {
    entries.clear();
    Changed();
}

QWidget *QorList::ItemAt(int i) const {
    return i >= 0 && i < CountItems() ? entries[size_t(i)].view : nullptr;
}

void QorList::PrintOut() const {
    std::printf("\n");
    for (const entry &e : entries) std::printf("\t%s\n", e.name.c_str());
    std::printf("\n");
}

void QorList::DelViewObject(const QWidget *view) {
    for (size_t i = 0; i < entries.size();)
        if (entries[i].view == view) {
            entries.erase(entries.begin() + long(i));
            Changed();
        } else {
            i++;
        }
}

// ------------------------------------------------------------ lookups

namespace {

// A registered view that operations may touch: a QorView inside a window
// of ours.
QorView *usable(QWidget *registered) {
    auto *view = dynamic_cast<QorView *>(registered);
    if (!view || !dynamic_cast<QorWindow *>(view->window())) return nullptr;
    return view;
}

}  // namespace

QWidget *find_named(QWidget *root, const QString &name) {
    if (root->objectName() == name) return root;
    for (QObject *child : root->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow()) continue;
        if (QWidget *found = find_named(widget, name)) return found;
    }
    return nullptr;
}

// The first widget the program's statements created (a widget of the base or
// one they placed, like the box of a box view) named name that fits, inside
// root or root itself, depth first; Qt's own inner widgets never match.
QWidget *find_created(QWidget *root, const QString &name, bool (*fits)(QWidget *)) {
    if (root->objectName() == name && (QorWidgetBase::Of(root) || placed_by_program(root)) && fits(root))
        return root;
    for (QObject *child : root->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow()) continue;
        if (QWidget *found = find_created(widget, name, fits)) return found;
    }
    return nullptr;
}

QorView *lookup_view(QorInterface *app, const char *id, const char *type) {
    auto *view = dynamic_cast<QorView *>(app->viewList->GetView(id));
    if (!view) {
        app->Error(id, type);
        return nullptr;
    }
    if (!dynamic_cast<QorWindow *>(view->window())) {
        app->ErrorGen("Unable to lock window");
        return nullptr;
    }
    return view;
}

QWidget *find_widget(QorInterface *app, const char *id, bool (*fits)(QWidget *)) {
    QString name = qtext(id);
    for (int i = 0; i < app->viewList->CountItems(); i++) {
        QorView *view = usable(app->viewList->ItemAt(i));
        if (!view) continue;
        // Objects of that name but of the wrong kind are passed over, so a
        // control named like a view is found by the control's statements.
        if (QWidget *found = find_created(view, name, fits)) return found;
    }
    return nullptr;
}

QWidget *lookup_widget(QorInterface *app, const char *id, bool (*fits)(QWidget *), const char *typeName) {
    QWidget *found = find_widget(app, id, fits);
    if (!found) app->Error(id, typeName);
    return found;
}

QorView *lookup_target(QorInterface *app, const char *id, const char *typeName) {
    auto *view = dynamic_cast<QorView *>(app->viewList->GetView(id));
    if (!view) {
        app->Error(id, typeName);
        return nullptr;
    }
    if (!dynamic_cast<QorWindow *>(view->window())) {
        app->ErrorGen("Unable to lock window");
        return nullptr;
    }
    return view;
}

void forget_views_in(QorInterface *app, QWidget *view) {
    for (int i = 0; i < app->viewList->CountItems();) {
        QWidget *registered = app->viewList->ItemAt(i);
        if (!registered || registered == view || view->isAncestorOf(registered))
            app->viewList->DelViewObject(registered);
        else
            i++;
    }
}
