// The module's entry and the life of the Qt application: starting it on the
// first GUI statement (after making sure there is a display), the event loop
// on the main thread, the quit requests of the desktop, the socket on which
// other programs hand over strings and files, shutdown, and the conversions
// every GUI operation shares.
#include "gui/module/core/QorGui.h"

#include "gui/module/core/QorList.h"
#include "gui/module/handlers/handlers.h"
#include "gui/module/views/QorWindow.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSessionManager>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

const QorHost *host = nullptr;

namespace {

QorInterface *the_app = nullptr;

// ------------------------------------------------------------ the display

bool set(const char *name) {
    const char *value = std::getenv(name);
    return value && *value;
}

// Whether an X display answers (asked through libxcb when it is there, so
// the module needs no X headers); true when that cannot be told.
bool x_display_answers() {
    void *xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb) return true;
    using connect_t = void *(*)(const char *, int *);
    using has_error_t = int (*)(void *);
    using disconnect_t = void (*)(void *);
    auto connect = reinterpret_cast<connect_t>(dlsym(xcb, "xcb_connect"));
    auto has_error = reinterpret_cast<has_error_t>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<disconnect_t>(dlsym(xcb, "xcb_disconnect"));
    bool answers = true;
    if (connect && has_error && disconnect) {
        void *connection = connect(nullptr, nullptr);
        answers = connection && has_error(connection) == 0;
        if (connection) disconnect(connection);
    }
    dlclose(xcb);
    return answers;
}

// Why no window can be shown, or NULL when the GUI can start.
const char *missing_display() {
    if (set("QT_QPA_PLATFORM")) return nullptr;
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY"))
        return "No display to open windows on: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are not set";
    if (set("DISPLAY") && !set("WAYLAND_DISPLAY") && !x_display_answers()) {
        static char text[600];
        std::snprintf(text, sizeof text, "Can not connect to the display '%.500s' (DISPLAY)", std::getenv("DISPLAY"));
        return text;
    }
    return nullptr;
}

// Ends the program with a GUI error from wherever Qt is about to give
// up: what the program printed first, then the two-line report.
[[noreturn]] void stop_with_gui_error(const QString &text) {
    std::fflush(stdout);
    std::fprintf(stderr, "---Error in %s, line %d: %s\n", the_app ? the_app->CurrentFile() : "",
                 the_app ? the_app->CurrentLine() : -1, text.trimmed().toLocal8Bit().constData());
    std::fputs("---Error: Program stopped due to an error \n", stderr);
    _exit(255);
}

// Qt's words when the display server goes away, just before it ends the
// process itself ("The X11 connection broke ...", "The Wayland connection
// broke ...").
bool display_lost(const QString &message) { return message.contains(QLatin1String("connection broke")); }

// Qt's own messages are kept quiet (QOR_QT_MESSAGES=1 shows them); a
// fatal one, such as a display that cannot be used, and the loss of the
// display are GUI errors.
void qt_messages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtFatalMsg) stop_with_gui_error(message);
    if (display_lost(message)) stop_with_gui_error("Lost the display: " + message.trimmed());
    if (set("QOR_QT_MESSAGES")) std::fprintf(stderr, "qt: %s\n", message.toLocal8Bit().constData());
}

// ------------------------------------------------- the desktop's requests

// Eats the desktop's requests to quit: the program sees "_QuitRequested|".
class QuitFilter : public QObject {
public:
    explicit QuitFilter(QorMessageHub *messageHub) : hub(messageHub) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::Quit) return false;
        hub->SetQuitRequested();
        return true;
    }

private:
    QorMessageHub *hub;
};

// --------------------------------------------------- the program's socket

constexpr qint64 REQUEST_LIMIT = 1 << 20;

bool same_user(QLocalSocket *socket) {
    struct ucred peer;
    socklen_t len = sizeof peer;
    return getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 &&
           peer.uid == geteuid();
}

// One request: "string <n>\n" or "refs <n>\n" and n bytes. Returns true when
// the request is complete (and answered).
bool serve_request(QLocalSocket *socket, QByteArray &data, QorInterface *app) {
    qsizetype end = data.indexOf('\n');
    if (end < 0) {
        if (data.size() > 64) socket->write("error\n");
        return data.size() > 64;
    }
    QList<QByteArray> words = data.left(end).split(' ');
    bool number = false;
    qint64 length = words.size() == 2 ? words[1].toLongLong(&number) : -1;
    bool known = words.size() == 2 && (words[0] == "string" || words[0] == "refs");
    if (!known || !number || length < 0 || length > REQUEST_LIMIT) {
        socket->write("error\n");
        return true;
    }
    if (data.size() - end - 1 < length) return false;
    QByteArray body = data.mid(end + 1, length);
    std::string text(body.constData(), size_t(body.size()));
    if (words[0] == "string") {
        app->gui->hub.AppendApplication("_Scripting:" + text + "|");
    } else {
        app->SetRefsReceived(text.c_str());
        app->gui->hub.AppendApplication("_RefsReceived:" + text + "|");
    }
    socket->write("ok\n");
    return true;
}

void take_connection(QLocalServer *server, QorInterface *app) {
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        if (!same_user(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *data = new QByteArray;
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, data, app] {
            data->append(socket->readAll());
            if (serve_request(socket, *data, app)) socket->disconnectFromServer();
        });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, data] {
            delete data;
            socket->deleteLater();
        });
    }
}

// Listens under the application's signature, unless another running
// program already does (then strings for it go there).
void start_listening(QorInterface *app) {
    char path[4096];
    if (!host->socket_path(app->GetSignature(), path, sizeof path)) return;
    QString name = QString::fromUtf8(path);
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(200)) return;
    QLocalServer::removeServer(name);
    auto *server = new QLocalServer(app->gui->application);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        delete server;
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, app] { take_connection(server, app); });
    app->gui->server = server;
}

// ---------------------------------------------------- the test harness

// When QOR_TEST_SCRIPT names a file, the test harness (a library of the
// build tree, never installed: gui/testing/) plays it. Its one entry takes
// the application object and the file and returns the player.
QObject *start_test_harness(QorInterface *app) {
    const char *script = std::getenv("QOR_TEST_SCRIPT");
    if (!script || !*script) return nullptr;
    Dl_info self;
    std::string path;
    if (dladdr(reinterpret_cast<void *>(&start_test_harness), &self) && self.dli_fname) {
        path = self.dli_fname;
        path.erase(path.find_last_of('/') + 1);
    }
    path += QOR_GUI_HARNESS_FILE;
    void *harness = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto start = harness ? reinterpret_cast<QObject *(*)(QorInterface *, const char *)>(
                               dlsym(harness, "qor_test_harness"))
                         : nullptr;
    if (!start) {
        const char *why = dlerror();
        std::fprintf(stderr, "qor test script: no test harness (%s)\n", why ? why : path.c_str());
        _exit(3);
    }
    return start(app, script);
}

// -------------------------------------------------- the module's entries

// Deletes every top-level widget (one may take others with it).
void delete_windows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) windows.append(widget);
    for (const QPointer<QWidget> &widget : windows) delete widget.data();
}

// Qt sets the whole process to the user's locale when it starts. Numbers
// must keep their decimal point (print, str$, val and files written for
// text programs to read back) and date$ and time$ their English names, as
// in a text program: only the character set follows the user.
void keep_c_numbers_and_dates() {
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
}

// Main thread: the Qt application and its event loop.
void run(QorInterface *app) {
    qInstallMessageHandler(qt_messages);
    static int argc = 1;
    static char name[] = "qor";
    static char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    keep_c_numbers_and_dates();
    application.setQuitOnLastWindowClosed(false);
    QuitFilter quitFilter(&app->gui->hub);
    application.installEventFilter(&quitFilter);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application, [app](QSessionManager &session) {
        session.cancel();
        app->gui->hub.SetQuitRequested();
    });
    app->gui->application = &application;
    start_listening(app);
    QObject *harness = start_test_harness(app);
    app->GuiStarted();
    application.exec();

    delete harness;
    delete_windows();
    app->gui->server = nullptr;  // it belonged to the application
}

// Interpreter thread: closes every window and ends the event loop.
void shutdown(QorInterface *app) {
    QMetaObject::invokeMethod(
        app->gui->application,
        [app] {
            app->viewList->DelAll();
            delete_windows();
            app->gui->hub.RemoveAll();
            if (app->gui->server) {
                QString name = app->gui->server->fullServerName();
                app->gui->server->close();
                QLocalServer::removeServer(name);
            }
        },
        Qt::BlockingQueuedConnection);
    usleep(15000);
    QMetaObject::invokeMethod(app->gui->application, [] { QCoreApplication::exit(0); }, Qt::BlockingQueuedConnection);
}

void attach(const QorHost *interpreter) { host = interpreter; }

const QorGuiModule module_table = {QOR_GUI_BUILD_IDENTITY, attach,       run, gui_statement_kind,
                                   gui_function_code,      gui_peek_key, shutdown};

}  // namespace

extern "C" __attribute__((visibility("default"))) const QorGuiModule *qor_gui_module() { return &module_table; }

// ------------------------------------------------------- starting the GUI

void ensure_gui(QorInterface *app) {
    if (app->gui && app->gui->application) return;
    if (const char *why = missing_display()) app->ErrorGen(why);  // does not return here
    the_app = app;
    if (!app->gui) app->gui = new QorGuiState;
    if (!app->viewList) app->viewList = new QorList;
    app->StartGui(&module_table);
}

// ------------------------------------------------------------ conversions

int to_int(double value) {
    if (std::isnan(value)) return 0;
    return int(std::clamp(value, -2147483648.0, 2147483647.0));
}

bool has_keyword(const char *text, const char *keyword) { return text && strcasestr(text, keyword) != nullptr; }

int coordinate(double value) {
    if (std::isnan(value)) return 0;
    return int(std::clamp(value, -1000000.0, 1000000.0));
}

QRect frame_rect(double x1, double y1, double x2, double y2) {
    int left = coordinate(x1), top = coordinate(y1), right = coordinate(x2), bottom = coordinate(y2);
    return QRect(left, top, std::max(right - left + 1, 0), std::max(bottom - top + 1, 0));
}
