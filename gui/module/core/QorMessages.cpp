// The message queue and the per-view queries: the buffers that window and
// control events fill, the poll behind message$, keyboard shortcuts, the key
// and mouse state of views, and the cursor's visibility.
#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorList.h"
#include "gui/module/drawing/QorBitmapView.h"
#include "gui/module/drawing/QorTargets.h"
#include "gui/module/views/QorView.h"
#include "gui/module/views/QorWindow.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include <algorithm>
#include <unistd.h>

namespace {

constexpr size_t MESSAGE_LIMIT = 32767;
constexpr size_t MOUSE_EVENTS_LIMIT = 2000;

// A poll keeps only its first MESSAGE_LIMIT characters, so no buffer needs
// more: a program that stops polling cannot be flooded out of memory.
void append_within_limit(std::string &buffer, const std::string &text) {
    if (buffer.size() < MESSAGE_LIMIT) buffer.append(text, 0, MESSAGE_LIMIT - buffer.size());
}

}  // namespace

// --------------------------------------------------------------- buffers

std::shared_ptr<QorWindowBuffer> QorMessageHub::AddWindow(const std::string &id) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    auto window = std::make_shared<QorWindowBuffer>();
    window->id = id;
    windows.push_back(window);
    return window;
}

void QorMessageHub::RemoveWindow(const std::shared_ptr<QorWindowBuffer> &window) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

void QorMessageHub::RemoveAll() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    windows.clear();
}

void QorMessageHub::Append(QorWindowBuffer *window, const std::string &text) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    append_within_limit(window->messages, text);
}

void QorMessageHub::SetDrops(QorWindowBuffer *window, const std::string &text) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    window->drops = text;
}

void QorMessageHub::SetActivation(QorWindowBuffer *window, int state) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    window->activation = state;
}

void QorMessageHub::AppendApplication(const std::string &text) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    append_within_limit(application, text);
}

std::shared_ptr<QorTabState> QorMessageHub::AddTabView(const std::string &id) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    auto tabs = std::make_shared<QorTabState>();
    tabs->id = id;
    tabViews.push_back(tabs);
    return tabs;
}

void QorMessageHub::RemoveTabView(const std::shared_ptr<QorTabState> &tabs) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    tabViews.erase(std::remove(tabViews.begin(), tabViews.end(), tabs), tabViews.end());
}

void QorMessageHub::SetCurrentTab(QorTabState *tabs, int current) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    tabs->current = current;
}

void QorMessageHub::SetQuitRequested() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    quitRequested = true;
}

std::string QorMessageHub::Collect() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    polls++;
    std::string result;
    if (quitRequested) result += "_QuitRequested|";
    quitRequested = false;
    result += application;
    application.clear();
    for (const auto &window : windows) {
        result += window->messages;
        result += window->drops;
        window->messages.clear();
        window->drops.clear();
        if (window->activation == 1) result += window->id + ":_Activated|";
        if (window->activation == 0) result += window->id + ":_Deactivated|";
        window->activation = -1;
    }
    for (const auto &tabs : tabViews) {
        if (tabs->current != tabs->reported)
            result += tabs->id + ":_TabChanged:" + tabs->id + std::to_string(tabs->current) + "|";
        tabs->reported = tabs->current;
    }
    return result;
}

bool QorMessageHub::Pending() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (quitRequested || !application.empty()) return true;
    for (const auto &window : windows)
        if (!window->messages.empty() || !window->drops.empty() || window->activation != -1) return true;
    for (const auto &tabs : tabViews)
        if (tabs->current != tabs->reported) return true;
    return false;
}

long QorMessageHub::Polls() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return polls;
}

// ------------------------------------------------------------- the poll

void polling_pause() { usleep(20000); }

std::string QorInterface::GetMessageString() {
    std::string result = gui->hub.Collect();
    if (result.size() > MESSAGE_LIMIT) result.resize(MESSAGE_LIMIT);
    return result;
}

// ------------------------------------------------------------- shortcuts

QKeySequence shortcut_keys(const QString &keys) {
    if (keys.isEmpty()) return QKeySequence();
    // The key is the last character; s, c and o before it add shift,
    // control and option. The command key, which every shortcut has, is
    // Ctrl here; control is the Meta key and option is Alt.
    QChar key = keys.back();
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
    qsizetype last = keys.size() - 1;
    auto before_last = [&](char letter) {
        qsizetype at = keys.indexOf(QChar(letter), 0, Qt::CaseInsensitive);
        return at >= 0 && at < last;
    };
    if (last > 0) {
        if (before_last('s')) modifiers |= Qt::ShiftModifier;
        if (before_last('c')) modifiers |= Qt::MetaModifier;
        if (before_last('o')) modifiers |= Qt::AltModifier;
    }
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key.toUpper().unicode())));
}

void take_keys(QWidget *window, const QKeySequence &keys) {
    if (keys.isEmpty()) return;
    for (QShortcut *earlier : window->findChildren<QShortcut *>(QString(), Qt::FindDirectChildrenOnly))
        if (earlier->key() == keys) delete earlier;
    // A menu item keeps its place and its message; it no longer shows the
    // keys, so the menu tells what they do.
    for (QAction *item : window->findChildren<QAction *>())
        if (item->shortcut() == keys && qobject_cast<QMenu *>(item->parent())) item->setShortcut(QKeySequence());
}

void QorInterface::ShortCut(const char *view, const char *spec, const char *text) {
    QKeySequence sequence = shortcut_keys(qtext(spec));
    if (sequence.isEmpty()) {
        ErrorGen("Shortcut without a key");
        return;
    }
    auto *target = dynamic_cast<QorView *>(viewList->GetView(view));
    if (!target || !dynamic_cast<QorWindow *>(target->window())) {
        Error(view, "VIEW");
        return;
    }
    auto *window = static_cast<QorWindow *>(target->window());
    take_keys(window, sequence);
    auto *shortcut = new QShortcut(sequence, window);
    shortcut->setContext(Qt::WindowShortcut);
    std::string message = std::string(text ? text : "") + "|";
    QObject::connect(shortcut, &QShortcut::activated, window, [window, message] { window->Queue(message); });
}

// ------------------------------------------------------ keys and mouse

std::string QorInterface::KeyboardMessages(const char *view) {
    QorView *target = lookup_view(this, view);
    if (!target) return "";
    return target->hasFocus() ? target->keyText : "";
}

std::string QorInterface::GetMouseMessages(const char *view) {
    // A canvas answers too, when no registered view has the name.
    if (!dynamic_cast<QorView *>(viewList->GetView(view)))
        if (QorBitmapView *canvas = find_canvas(this, view)) return canvas->MouseText();
    QorView *target = lookup_view(this, view);
    if (!target) return "";
    return target->MouseText();
}

int QorInterface::IsMouseIn(const char *view) {
    QorView *target = lookup_view(this, view);
    if (!target) return -1;
    return target->mouseOutside ? 0 : 1;
}

std::string QorInterface::GetMouseIn() {
    // Every object forgets its events; once one no longer fits, no later
    // one is added, so the result is always the start of the whole list.
    std::string result, part;
    bool full = false;
    auto add = [&](QorWidgetBase *widget) {
        part.clear();
        widget->TakeMouseEvents(part);
        full = full || result.size() + part.size() > MOUSE_EVENTS_LIMIT;
        if (!full) result += part;
    };
    for (int i = 0; i < viewList->CountItems(); i++) {
        auto *view = dynamic_cast<QorView *>(viewList->ItemAt(i));
        if (!view || !dynamic_cast<QorWindow *>(view->window())) continue;
        add(view);
        // Controls report with the view that holds them; views inside it
        // report through their own registrations.
        // A control inside a scroll frame reports after the frame.
        for (QObject *child : view->children()) {
            auto *widget = dynamic_cast<QorWidgetBase *>(child);
            if (!widget || dynamic_cast<QorView *>(child)) continue;
            add(widget);
            auto *frame = dynamic_cast<QAbstractScrollArea *>(child);
            for (QObject *inner : frame ? frame->viewport()->children() : QObjectList()) {
                auto *control = dynamic_cast<QorWidgetBase *>(inner);
                if (control && !dynamic_cast<QorView *>(inner)) add(control);
            }
        }
    }
    return result;
}

// ------------------------------------------------------------- the cursor

namespace {

// Shows the cursor again on the first mouse move after "Obscure".
class CursorWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::MouseMove) {
            QApplication::restoreOverrideCursor();
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void QorInterface::MouseSet(const char *option) {
    auto forget_watch = [this] {
        if (gui->cursorWatch) {
            delete gui->cursorWatch;
            gui->cursorWatch = nullptr;
        }
    };
    if (has_keyword(option, "Hide")) {
        if (!gui->cursorHidden) QApplication::setOverrideCursor(Qt::BlankCursor);
        gui->cursorHidden = true;
    } else if (has_keyword(option, "Show")) {
        forget_watch();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        gui->cursorHidden = false;
    } else if (has_keyword(option, "Obscure")) {
        if (gui->cursorHidden || gui->cursorWatch) return;
        QApplication::setOverrideCursor(Qt::BlankCursor);
        auto *watch = new CursorWatch(gui->application);
        gui->cursorWatch = watch;
        QObject::connect(watch, &QObject::destroyed, gui->application, [this] { gui->cursorWatch = nullptr; });
        gui->application->installEventFilter(watch);
    } else {
        ErrorGen("Unknown option");
    }
}
