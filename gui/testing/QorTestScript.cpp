// The GUI test harness. A script has one action per line (words separated
// by blanks, "double quotes" around words with blanks, # starts a comment);
// the GUI thread performs them in order. Actions that cause messages hold
// the message lock while they act, so everything they cause reaches the
// program in one poll, and then wait until the program has read it and come
// back to message$. A failing action ends the process with status 3.
#include "gui/testing/QorTestScript.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorWidget.h"
#include "gui/module/views/QorView.h"
#include "gui/module/views/QorWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>
#include <QPixmap>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace {


QStringList split_words(const QString &line) {
    QStringList words;
    QString word;
    bool quoted = false, any = false;
    for (QChar c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && c == '#') {
            break;
        } else if (!quoted && c.isSpace()) {
            if (any) words << word;
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words << word;
    return words;
}

QWidget *find_anywhere(const QString &name) {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (QWidget *found = find_named(top, name)) return found;
    return nullptr;
}

// " text=..." for a widget that shows a text or label, else "".
QString label_of(QWidget *widget) {
    if (auto *box = dynamic_cast<QorBox *>(widget)) return " text=" + box->label;
    QVariant text = widget->property("text");
    return text.isValid() ? " text=" + text.toString() : QString();
}

// What else a report tells of a widget: checked or not, disabled, its
// tooltip, and what the widget itself describes.
QString details_of(QWidget *widget) {
    QString details;
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (button && button->isCheckable()) details += button->isChecked() ? " checked" : " unchecked";
    if (!widget->isEnabled()) details += " disabled";
    if (!widget->toolTip().isEmpty()) details += " tooltip=" + widget->toolTip();
    if (QorWidgetBase *base = QorWidgetBase::Of(widget)) {
        QString own = base->Describe();
        if (!own.isEmpty()) details += " " + own;
    }
    return details;
}

// Where keys typed at a widget go: the widget that takes its focus.
QWidget *key_target(QWidget *widget) {
    while (widget->focusProxy()) widget = widget->focusProxy();
    return widget;
}

QString state_of(QWidget *window) {
    QString state = window->isMinimized() ? "minimized" : window->isMaximized() ? "maximized" : "normal";
    return window->updatesEnabled() ? state : state + ",no-updates";
}

// The n-th row (1-based) that an item view shows, in column `column`: rows
// inside collapsed tree items are not shown. Invalid when there is none.
QModelIndex shown_row(QAbstractItemView *view, int n, int column) {
    QAbstractItemModel *model = view->model();
    if (!model || n < 1) return QModelIndex();
    auto *tree = qobject_cast<QTreeView *>(view);
    QModelIndex index = model->index(0, 0);
    for (int i = 1; i < n && index.isValid(); i++) index = tree ? tree->indexBelow(index) : model->index(i, 0);
    return index.isValid() ? index.siblingAtColumn(column) : index;
}

// The entry of a menu bar or menu labelled label (the label a program
// gave is the action's data); NULL when none.
QAction *entry_labelled(QWidget *menu, const QString &label) {
    for (QAction *entry : menu->actions())
        if (!entry->isSeparator() && entry->data().toString() == label) return entry;
    return nullptr;
}

// The menu bar of a view; a window's bar is on its top view, which has the
// window's name.
QMenuBar *menu_bar_of(QWidget *view) {
    if (auto *window = dynamic_cast<QorWindow *>(view)) view = window->topView;
    return view->findChild<QMenuBar *>("menubar", Qt::FindDirectChildrenOnly);
}

// Clicks entry in a menu bar or an open menu, as a user does.
void click_entry(QWidget *menu, QAction *entry) {
    QRect place = qobject_cast<QMenuBar *>(menu) ? static_cast<QMenuBar *>(menu)->actionGeometry(entry)
                                                 : static_cast<QMenu *>(menu)->actionGeometry(entry);
    QTest::mouseMove(menu, place.center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    QCoreApplication::processEvents();
    // A submenu opens after a pause of the menu's own.
    if (entry->menu()) [[maybe_unused]] bool open = QTest::qWaitFor([entry] { return entry->menu()->isVisible(); }, 2000);
}

// Closes every open pop-up (a click on a disabled item leaves its menu open).
void close_popups() {
    while (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        QCoreApplication::processEvents();
    }
}

Qt::MouseButton button_of(const QString &word) {
    if (word == "right") return Qt::RightButton;
    if (word == "middle") return Qt::MiddleButton;
    return Qt::LeftButton;
}

}  // namespace

QorTestScript::QorTestScript(QorInterface *application, const char *file) : app(application) {
    QFile script(QString::fromLocal8Bit(file));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "qor test script: can not read '%s'\n", file);
        std::fflush(nullptr);
        _exit(3);
    }
    int number = 0;
    while (!script.atEnd()) {
        number++;
        QStringList words = split_words(QString::fromUtf8(script.readLine()));
        if (!words.isEmpty()) actions.push_back({number, words});
    }
    connect(&timer, &QTimer::timeout, this, [this] { Tick(); });
    timer.start(5);
    for (const char *scheme : {"http", "https", "ftp", "mailto", "file"})
        QDesktopServices::setUrlHandler(scheme, &urlWatch, "Open");
}

void QorUrlWatch::Open(const QUrl &url) {
    std::fprintf(stdout, "harness: open %s\n", url.toString().toUtf8().constData());
    std::fflush(stdout);
}

void QorTestScript::Tick() {
    while (true) {
        if (waiting != NOTHING && !Done()) return;
        waiting = NOTHING;
        if (next >= actions.size()) {
            timer.stop();
            return;
        }
        const action &a = actions[next++];
        if (a.words.value(0) == "nowait" && a.words.size() > 1) {
            // The action without the sync that follows it: for a message
            // after which the program stops in a modal dialog.
            Perform(action{a.line, a.words.mid(1)});
            if (waiting == SYNC) waiting = NOTHING;
        } else {
            Perform(a);
        }
    }
}

bool QorTestScript::Done() {
    const action &a = actions[next - 1];
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (waiting == PAUSE) return now >= pauseUntil;
    if (now - waitStarted > waitLimit)
        Fail(a, waiting == SYNC ? QString("timed out waiting for the program to read its messages")
                                : "timed out waiting for '" + a.words.value(1) + "'");
    if (waiting == WIDGET) {
        QWidget *widget = find_anywhere(a.words.value(1));
        return widget && widget->isVisible();
    }
    if (waiting == PATH) return QFile::exists(a.words.value(1));
    QorMessageHub &hub = app->gui->hub;
    if (hub.Pending()) return false;
    if (pollsWhenEmpty < 0) pollsWhenEmpty = hub.Polls();
    return hub.Polls() > pollsWhenEmpty;
}

void QorTestScript::StartSync() {
    waiting = SYNC;
    waitStarted = QDateTime::currentMSecsSinceEpoch();
    pollsWhenEmpty = -1;
}

void QorTestScript::Fail(const action &a, const QString &why) {
    std::fflush(stdout);
    std::fprintf(stderr, "qor test script, line %d: %s\n", a.line, why.toUtf8().constData());
    std::fflush(nullptr);
    _exit(3);
}

void QorTestScript::Report(const QString &text) {
    std::fprintf(stdout, "harness: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

QWidget *QorTestScript::Widget(const action &a, int word) {
    // "@focus" is where the keyboard would send a key now.
    QWidget *widget =
        a.words.value(word) == "@focus" ? QApplication::focusWidget() : find_anywhere(a.words.value(word));
    if (!widget) Fail(a, "no widget '" + a.words.value(word) + "'");
    return widget;
}

void QorTestScript::Perform(const action &a) {
    const QString &what = a.words[0];
    auto need = [&](int count) {
        if (a.words.size() < count + 1) Fail(a, what + " needs " + QString::number(count) + " argument(s)");
    };
    auto number = [&](int word) {
        bool ok = false;
        int value = a.words.value(word).toInt(&ok);
        if (!ok) Fail(a, "'" + a.words.value(word) + "' is not a number");
        return value;
    };
    auto key_of = [&](int word) {
        QKeySequence sequence = QKeySequence::fromString(a.words.value(word), QKeySequence::PortableText);
        if (sequence.isEmpty()) Fail(a, "unknown key '" + a.words.value(word) + "'");
        return sequence[0];
    };
    std::unique_lock<std::recursive_mutex> lock(app->gui->hub.Lock(), std::defer_lock);

    if (what == "wait") {
        need(1);
        waiting = WIDGET;
        waitStarted = QDateTime::currentMSecsSinceEpoch();
    } else if (what == "waitfile") {
        need(1);
        waiting = PATH;
        waitStarted = QDateTime::currentMSecsSinceEpoch();
    } else if (what == "sync") {
        StartSync();
    } else if (what == "timeout") {
        // For programs that take their time after a message (seconds).
        need(1);
        waitLimit = number(1) * 1000;
    } else if (what == "sleep") {
        need(1);
        waiting = PAUSE;
        pauseUntil = QDateTime::currentMSecsSinceEpoch() + number(1);
    } else if (what == "print") {
        Report(a.words.mid(1).join(' '));
    } else if (what == "click") {
        need(1);
        QWidget *widget = Widget(a, 1);
        int times = a.words.size() > 2 ? number(2) : 1;
        lock.lock();
        for (int i = 0; i < times; i++) QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        StartSync();
    } else if (what == "menu") {
        // menu VIEW HEAD [SUBMENU] ITEM: opens the menu of VIEW's bar and
        // clicks through to the item.
        need(3);
        QWidget *view = Widget(a, 1);
        QWidget *menu = menu_bar_of(view);
        if (!menu) Fail(a, "no menu bar in '" + a.words[1] + "'");
        lock.lock();
        for (int i = 2; i < a.words.size(); i++) {
            QAction *entry = entry_labelled(menu, a.words[i]);
            if (!entry) Fail(a, "no menu entry '" + a.words[i] + "'");
            click_entry(menu, entry);
            if (i + 1 < a.words.size()) {
                if (!entry->menu() || !entry->menu()->isVisible()) Fail(a, "'" + a.words[i] + "' opens no menu");
                menu = entry->menu();
            }
        }
        close_popups();
        StartSync();
    } else if (what == "items") {
        // items VIEW HEAD [SUBMENU]: prints the entries of that menu;
        // items MENU those of a pop-up menu.
        need(1);
        QWidget *view = Widget(a, 1);
        QWidget *menu = qobject_cast<QMenu *>(view);
        if (!menu) menu = menu_bar_of(view);
        if (!menu) Fail(a, "no menu bar in '" + a.words[1] + "'");
        for (int i = 2; i < a.words.size(); i++) {
            QAction *entry = entry_labelled(menu, a.words[i]);
            if (!entry || !entry->menu()) Fail(a, "no menu '" + a.words[i] + "'");
            menu = entry->menu();
        }
        QStringList entries;
        for (QAction *entry : menu->actions()) {
            QString text = entry->isSeparator() ? "--" : entry->data().toString();
            if (entry->menu()) text += "(submenu)";
            if (entry->isChecked()) text += "(marked)";
            if (!entry->isEnabled()) text += "(disabled)";
            if (!entry->shortcut().isEmpty()) text += "(" + entry->shortcut().toString(QKeySequence::PortableText) + ")";
            entries << text;
        }
        Report("items " + a.words.mid(2).join(' ') + ": " + entries.join(' '));
    } else if (what == "popup") {
        // popup [ITEM]: clicks ITEM in the open pop-up menu, or dismisses it.
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup) Fail(a, "no pop-up menu is open");
        if (a.words.size() > 1) {
            QAction *entry = entry_labelled(popup, a.words[1]);
            if (!entry) Fail(a, "no pop-up entry '" + a.words[1] + "'");
            click_entry(popup, entry);
        }
        close_popups();
    } else if (what == "tab") {
        // tab ID N: clicks the tab N (from 1) of tab view ID.
        need(2);
        auto *tabs = qobject_cast<QTabWidget *>(Widget(a, 1));
        if (!tabs) Fail(a, "'" + a.words[1] + "' is no tab view");
        int n = number(2);
        QTabBar *bar = tabs->tabBar();
        if (n < 1 || n > bar->count()) Fail(a, "no tab " + a.words[2]);
        lock.lock();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(n - 1).center());
    } else if (what == "close") {
        need(1);
        QWidget *widget = Widget(a, 1);
        lock.lock();
        widget->window()->close();
        StartSync();
    } else if (what == "quit") {
        // The desktop asks the application to quit (as often as given).
        int times = a.words.size() > 1 ? number(1) : 1;
        lock.lock();
        for (int i = 0; i < times; i++) {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        }
        StartSync();
    } else if (what == "cursor") {
        QCursor *cursor = QApplication::overrideCursor();
        Report(QString("cursor ") + (cursor && cursor->shape() == Qt::BlankCursor ? "hidden" : "shown"));
    } else if (what == "mouse") {
        // The mouse state a widget of the module keeps, as its base has it.
        need(1);
        QorWidgetBase *widget = QorWidgetBase::Of(Widget(a, 1));
        if (!widget) Fail(a, "'" + a.words[1] + "' keeps no mouse state");
        static const char *const events[] = {"none", "inside", "entered", "outside", "exited", "down", "up"};
        Report(QString("mouse %1 %2 %3 %4")
                   .arg(a.words[1], QString::fromStdString(widget->MouseText()),
                        events[int(widget->mouseEvent) + 1], widget->mouseOutside ? "outside" : "inside"));
    } else if (what == "activate") {
        need(1);
        lock.lock();
        for (int i = 1; i < a.words.size(); i++) {
            QWidget *window = Widget(a, i)->window();
            window->activateWindow();
            QCoreApplication::processEvents();
        }
        StartSync();
    } else if (what == "drop") {
        need(2);
        QWidget *widget = Widget(a, 1);
        QList<QUrl> urls;
        for (int i = 2; i < a.words.size(); i++) urls << QUrl::fromLocalFile(QDir::current().absoluteFilePath(a.words[i]));
        QMimeData data;
        data.setUrls(urls);
        QPoint at = widget->rect().center();
        lock.lock();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &enter);
        if (enter.isAccepted()) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &drop);
        } else {
            Report("drop refused by " + a.words[1]);
        }
        StartSync();
    } else if (what == "focus") {
        need(1);
        QWidget *widget = Widget(a, 1);
        widget->window()->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    } else if (what == "type") {
        need(2);
        QWidget *widget = key_target(Widget(a, 1));
        lock.lock();
        QTest::keyClicks(widget, a.words[2]);
    } else if (what == "key" || what == "keydown" || what == "keyup") {
        need(2);
        QWidget *widget = key_target(Widget(a, 1));
        QKeyCombination key = key_of(2);
        Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
        QTest::KeyAction action = what == "key" ? QTest::Click : what == "keydown" ? QTest::Press : QTest::Release;
        lock.lock();
        // A character key carries its text as a keyboard gives it (shift
        // makes a capital).
        int code = key.key();
        if (code >= 0x20 && code < 0x7f) {
            char c = char(modifiers & Qt::ShiftModifier ? std::toupper(code) : std::tolower(code));
            QTest::keyEvent(action, widget, c, modifiers);
        } else {
            QTest::keyEvent(action, widget, key.key(), modifiers);
        }
    } else if (what == "press" || what == "release" || what == "move") {
        need(3);
        QWidget *widget = Widget(a, 1);
        QPoint at(number(2), number(3));
        Qt::MouseButton button = button_of(a.words.value(4));
        if (what == "press")
            QTest::mousePress(widget, button, {}, at);
        else if (what == "release")
            QTest::mouseRelease(widget, button, {}, at);
        else
            QTest::mouseMove(widget, at);
    } else if (what == "grab") {
        need(2);
        if (!Widget(a, 1)->grab().save(a.words[2], "PNG")) Fail(a, "can not write '" + a.words[2] + "'");
    } else if (what == "pixel") {
        need(3);
        QImage image = Widget(a, 1)->grab().toImage();
        QColor colour = image.pixelColor(number(2), number(3));
        Report(QString("pixel %1 %2 %3 = %4 %5 %6")
                   .arg(a.words[1], a.words[2], a.words[3])
                   .arg(colour.red())
                   .arg(colour.green())
                   .arg(colour.blue()));
    } else if (what == "ink") {
        // Whether any pixel of the rectangle (corners included) differs from
        // its first corner, taken as the background.
        need(5);
        QImage image = Widget(a, 1)->grab().toImage();
        QRgb background = image.pixel(number(2), number(3));
        bool ink = false;
        for (int y = number(3); y <= number(5) && !ink; y++)
            for (int x = number(2); x <= number(4) && !ink; x++)
                ink = image.valid(x, y) && image.pixel(x, y) != background;
        Report(QString("ink %1 %2 %3 %4 %5 = %6")
                   .arg(a.words[1], a.words[2], a.words[3], a.words[4], a.words[5], ink ? "some" : "none"));
    } else if (what == "painttime") {
        // The median time of N repaints of the widget (each into a picture
        // of its own, as a screenshot does), for benchmarks.
        need(2);
        QWidget *widget = Widget(a, 1);
        std::vector<qint64> times;
        for (int i = 0; i < number(2); i++) {
            QElapsedTimer timer;
            timer.start();
            widget->grab();
            times.push_back(timer.nsecsElapsed());
        }
        std::sort(times.begin(), times.end());
        double median = times.empty() ? 0 : times[times.size() / 2] / 1e6;
        Report(QString("painttime %1 = %2 ms").arg(a.words[1]).arg(median, 0, 'f', 2));
    } else if (what == "report") {
        need(1);
        QWidget *widget = Widget(a, 1);
        QRect frame = widget->geometry();
        QString size = QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        if (auto *window = dynamic_cast<QorWindow *>(widget))
            Report("window " + a.words[1] + " " + size + " title=" + window->windowTitle() + " " +
                   QString::fromStdString(window->Describe()) + " state=" + state_of(window) +
                   QString(" qt-min=%1x%2 qt-max=%3x%4")
                       .arg(window->minimumWidth())
                       .arg(window->minimumHeight())
                       .arg(window->maximumWidth())
                       .arg(window->maximumHeight()));
        else
            Report("widget " + a.words[1] + " " + size + (widget->isVisible() ? " shown" : " hidden") + label_of(widget) +
                   details_of(widget));
    } else if (what == "clickitem" || what == "doubleclickitem" || what == "cellpixel") {
        // Lists, trees and column boxes: a click, a double click or a pixel
        // in a row as shown.
        need(what == "cellpixel" ? 5 : 2);
        auto *view = dynamic_cast<QAbstractItemView *>(Widget(a, 1));
        if (!view) Fail(a, "'" + a.words[1] + "' shows no rows");
        QModelIndex index = shown_row(view, number(2), what == "cellpixel" ? number(3) - 1 : 0);
        if (!index.isValid()) Fail(a, "'" + a.words[1] + "' shows no row " + a.words[2]);
        view->scrollTo(index);
        QRect cell = view->visualRect(index);
        if (what == "cellpixel") {
            QColor colour = view->viewport()->grab().toImage().pixelColor(cell.topLeft() + QPoint(number(4), number(5)));
            Report(QString("cellpixel %1 = %2 %3 %4")
                       .arg(a.words.mid(1, 5).join(' '))
                       .arg(colour.red())
                       .arg(colour.green())
                       .arg(colour.blue()));
            return;
        }
        lock.lock();
        if (what == "clickitem")
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        else
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        StartSync();
    } else if (what == "pick") {
        // A drop box: its menu opens, and a click picks item N.
        need(2);
        QWidget *widget = Widget(a, 1);
        auto *box = qobject_cast<QComboBox *>(widget);
        if (!box) box = widget->findChild<QComboBox *>();
        if (!box) Fail(a, "'" + a.words[1] + "' has no menu");
        int n = number(2);
        if (n < 1 || n > box->count()) Fail(a, "'" + a.words[1] + "' has no item " + a.words[2]);
        box->showPopup();
        // A release right after the menu opened would count as the end of
        // the click that opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QAbstractItemView *list = box->view();
        QModelIndex index = list->model()->index(n - 1, box->modelColumn());
        list->scrollTo(index);
        QPoint at = list->visualRect(index).center();
        lock.lock();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        StartSync();
    } else {
        Fail(a, "unknown action '" + what + "'");
    }
}

// The harness library's one entry, called by the module.
extern "C" __attribute__((visibility("default"))) QObject *qor_test_harness(QorInterface *app, const char *file) {
    return new QorTestScript(app, file);
}
