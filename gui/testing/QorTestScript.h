// The GUI test harness: when QOR_TEST_SCRIPT names a file, the GUI thread
// plays its actions against the running program (wait for a widget, click,
// type, drop files, close a window, take a screenshot ...), finding widgets
// by their identifiers. tests/gui/README describes the actions. A library
// of its own (libqorgui_testing.so), built for the tests only.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <vector>

class QorInterface;
class QWidget;

// Addresses the program opens with the desktop's opener are printed
// ("harness: open URL") instead of opened.
class QorUrlWatch : public QObject {
    Q_OBJECT
public slots:
    void Open(const QUrl &url);
};

class QorTestScript : public QObject {
public:
    QorTestScript(QorInterface *app, const char *file);

private:
    struct action {
        int line;
        QStringList words;
    };
    QorInterface *app;
    std::vector<action> actions;
    size_t next = 0;
    QTimer timer;
    QorUrlWatch urlWatch;
    // What the current action waits for.
    enum { NOTHING, WIDGET, PATH, SYNC, PAUSE } waiting = NOTHING;
    qint64 waitStarted = 0;
    qint64 pauseUntil = 0;
    qint64 waitLimit = 10000;  // ms; a script's "timeout" changes it
    long pollsWhenEmpty = -1;

    void Tick();
    bool Done();  // the current wait is over
    void Perform(const action &a);
    void StartSync();
    QWidget *Widget(const action &a, int word);
    [[noreturn]] void Fail(const action &a, const QString &why);
    void Report(const QString &text);
};
