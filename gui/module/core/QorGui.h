// Inside the GUI module: the module's part of the application object (the Qt
// application, the message buffers, the socket for other programs), the way
// every bridge call reaches the GUI thread, the three registry lookups
// (A container, B widget, C drawing target), and the small conversions all
// GUI operations share.
#pragma once

// The test harness's library, beside the module in the build tree.
constexpr const char QOR_GUI_HARNESS_FILE[] = "libqorgui_testing.so";

#include <QApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gui/QorInterface.h"

class QLocalServer;
class QorView;
class QorWindow;

// The messages of one window until the next poll.
struct QorWindowBuffer {
    std::string id;
    std::string messages;  // control messages, close requests, shortcuts
    std::string drops;     // the last drop on one of its drop zones
    int activation = -1;   // 1 activated, 0 deactivated, -1 nothing to report
};

// The tab state of one tab view: the tab shown and the tab last reported.
struct QorTabState {
    std::string id;
    int current = 1, reported = 1;  // tab numbers from 1
};

// The message buffers. Window and control events (GUI thread) append here;
// message$ (interpreter thread) reads and empties them. One recursive lock
// guards them, so a test step can hold it while it causes several events.
class QorMessageHub {
public:
    std::shared_ptr<QorWindowBuffer> AddWindow(const std::string &id);
    void RemoveWindow(const std::shared_ptr<QorWindowBuffer> &window);
    void RemoveAll();
    void Append(QorWindowBuffer *window, const std::string &text);
    void SetDrops(QorWindowBuffer *window, const std::string &text);
    void SetActivation(QorWindowBuffer *window, int state);
    void AppendApplication(const std::string &text);
    // Tab views write their changes here; the poll reports the latest
    // change of each, after the windows' messages.
    std::shared_ptr<QorTabState> AddTabView(const std::string &id);
    void RemoveTabView(const std::shared_ptr<QorTabState> &tabs);
    void SetCurrentTab(QorTabState *tabs, int current);
    void SetQuitRequested();
    // The poll: quit request, application buffer, then every window in
    // the order they were opened.
    std::string Collect();
    bool Pending();
    long Polls();
    std::recursive_mutex &Lock() { return mutex; }

private:
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<QorWindowBuffer>> windows;
    std::vector<std::shared_ptr<QorTabState>> tabViews;
    std::string application;
    bool quitRequested = false;
    long polls = 0;
};

struct QorGuiState {
    QApplication *application = nullptr;
    QorMessageHub hub;
    QLocalServer *server = nullptr;
    bool cursorHidden = false;
    QObject *cursorWatch = nullptr;  // shows an obscured cursor again on the next move
};

// ------------------------------------------------------------ threads

// Starts the GUI on first use (a GUI error when there is no display).
void ensure_gui(QorInterface *app);

// Runs work on the GUI thread and waits until it is done; a GUI error
// reported there ends the program here.
template <class Work>
void on_gui(QorInterface *app, Work work) {
    ensure_gui(app);
    QMetaObject::invokeMethod(app->gui->application, work, Qt::BlockingQueuedConnection);
    if (app->OperationFailed()) app->KillThread(-1);
}

// The pause with which every polling query starts, on the interpreter
// thread, so a busy loop over message$ yields the processor.
void polling_pause();

// ------------------------------------------------------------ lookups

// Lookup A: the registered container view id in a window; NULL after
// Error(id, type) or "Unable to lock window".
QorView *lookup_view(QorInterface *app, const char *id, const char *type = "VIEW");

// Lookup B: the first object named id, found in the registered views in
// registration order, that `fits` accepts; NULL (no report) when none.
QWidget *find_widget(QorInterface *app, const char *id, bool (*fits)(QWidget *));
// The same with Error(id, typeName) when nothing fits.
QWidget *lookup_widget(QorInterface *app, const char *id, bool (*fits)(QWidget *), const char *typeName);

// Lookup C: a drawing target (a registered view; off-screen bitmaps and
// canvases join here when they exist); NULL after Error(id, typeName).
QorView *lookup_target(QorInterface *app, const char *id, const char *typeName);

// The first descendant of root named name (root itself first), depth first,
// whatever made it (the test harness's search).
QWidget *find_named(QWidget *root, const QString &name);
// The first among the widgets the program created that fits (the program's
// lookups).
QWidget *find_created(QWidget *root, const QString &name, bool (*fits)(QWidget *));

// Removes the registrations of view and of every registered view inside it
// (before the views are deleted).
void forget_views_in(QorInterface *app, QWidget *view);

// ------------------------------------------------------- conversions

// A number as an int: truncated toward zero, NaN 0, kept within int's range.
int to_int(double value);

// Case-insensitive substring test of the option keywords.
bool has_keyword(const char *text, const char *keyword);

// A program coordinate as a pixel position: truncated toward zero, NaN 0,
// kept within +-1000000 so that no size overflows.
int coordinate(double value);

// The rectangle x1,y1 to x2,y2 in pixels: corners included, so a frame
// 0,0 to 99,49 covers 100 by 50 pixels; an upside-down one is empty.
QRect frame_rect(double x1, double y1, double x2, double y2);

// The keys of a shortcut text: the last character is the key, the letters
// s, c and o before it add shift, control (Meta) and option (Alt), and
// the command key (Ctrl) is always held. Empty for an empty text.
QKeySequence shortcut_keys(const QString &spec);
// Takes keys away from the shortcuts and menu items of window that have
// them, before a new one is given them: of several on the same keys Qt
// fires none, so the latest one a program makes wins.
void take_keys(QWidget *window, const QKeySequence &keys);

// Texts of the program (UTF-8) for Qt and back.
inline QString qtext(const char *text) { return QString::fromUtf8(text ? text : ""); }
inline std::string utf8(const QString &text) { return text.toUtf8().toStdString(); }
