// The application object without a GUI: starts the interpreter thread, waits
// for it on the main thread, and ends it with the program's exit code. The
// bridge functions the interpreter calls are at the end.
#include "gui/bridge/QorInterface.h"

#include "driver/driver.h"

#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Signals a program may catch with ON INTERRUPT go to the interpreter
// thread: the main thread keeps them blocked, so a blocking read of the
// program is what they interrupt.
void program_signals(sigset_t *set) {
    sigemptyset(set);
    sigaddset(set, SIGHUP);
    sigaddset(set, SIGINT);
    sigaddset(set, SIGQUIT);
    sigaddset(set, SIGABRT);
    sigaddset(set, SIGTERM);
}

void *start_interpreter(void *list) {
    sigset_t set;
    program_signals(&set);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    return interpreter(list);
}

}  // namespace

QorInterface::QorInterface(int argc, char **argv, const char *sig) {
    std::snprintf(signature, sizeof signature, "%s", sig ? sig : "");
    ownerPid = getpid();
    ssize_t len = readlink("/proc/self/exe", appDirectory, sizeof appDirectory - 1);
    if (len > 0) {
        appDirectory[len] = '\0';
        char *slash = std::strrchr(appDirectory, '/');
        if (slash) *(slash == appDirectory ? slash + 1 : slash) = '\0';
    } else {
        appDirectory[0] = '\0';
    }
    currentFile = "";
    currentLine = -1;
    errorCode = 0;

    threadArguments[0] = reinterpret_cast<void *>(std::intptr_t(argc));
    threadArguments[1] = argv;
    threadArguments[2] = this;

    sigset_t set;
    program_signals(&set);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, size_t(64) << 20);  // deep recursion in the parser or runtime
    int failed = pthread_create(&interpreterThread, &attributes, start_interpreter, threadArguments);
    pthread_attr_destroy(&attributes);
    if (failed) {
        std::fputs("Can not start thread. Out of memory or maximum thread amount reached.\n", stdout);
        std::fputs("Exiting now \n\n", stdout);
        std::exit(1);
    }
    threadStarted = true;
    pthread_setname_np(interpreterThread, "QorInterpreter");
}

QorInterface::~QorInterface() { std::free(mainFileName); }

void QorInterface::Run() {
    // The GUI build serves its event loop here while the program runs.
    if (threadStarted) pthread_join(interpreterThread, nullptr);
    threadStarted = false;
}

void QorInterface::SetMainFileName(const char *name) {
    std::free(mainFileName);
    mainFileName = strdup(name ? name : "");
}

void QorInterface::SetCurrentLineNumber(int line, const char *library) {
    currentLine = line;
    if (library && std::strcmp(library, "main") == 0)
        currentFile = mainFileName ? mainFileName : "";
    else
        currentFile = library ? library : "";
}

void QorInterface::KillThread(int code) {
    // A forked key reader leaves quietly: the buffers it inherited belong to
    // the interpreter.
    if (getpid() != ownerPid) _exit(code);
    errorCode = code;
    ExitRequested();
}

void QorInterface::ExitRequested() {
    // No windows to close in this build; end the calling thread.
    if (threadStarted && pthread_equal(pthread_self(), interpreterThread)) pthread_exit(nullptr);
    std::exit(errorCode);
}

// ------------------------------------------------------------- the bridge

const char *qi_GetApplicationDirectory(QorInterface *app) { return app ? app->GetApplicationDirectory() : ""; }

void qi_SetMainFileName(const char *name, QorInterface *app) {
    if (app) app->SetMainFileName(name);
}

void qi_SetCurrentLineNumber(int line, const char *library, QorInterface *app) {
    if (app) app->SetCurrentLineNumber(line, library);
}

int qi_GetErrorCode(QorInterface *app) { return app ? app->GetErrorCode() : 0; }

void qi_exit(int code, QorInterface *app) {
    if (app) app->KillThread(code);
    std::fflush(nullptr);
    _exit(code);
}
