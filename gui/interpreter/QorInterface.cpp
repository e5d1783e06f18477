// The application object's own part, linked into the interpreter (no Qt):
// running the interpreter on the main thread or moving the execution to a
// thread of its own, the main thread's wait for either the end of the
// program or the start of the GUI, shutdown with the exit code, the
// two-line GUI error reports, the file handed over by the desktop, and the
// bridge functions the driver calls.
#include "gui/QorInterface.h"

#include "driver/driver.h"
#include "gui/interpreter/QorModule.h"
#include "io/terminal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Signals a program may catch with ON INTERRUPT go to the interpreter: once
// the execution has a thread of its own, the main thread keeps them blocked,
// so a blocking read of the program is what they interrupt.
void program_signals(sigset_t *set) {
    sigemptyset(set);
    sigaddset(set, SIGHUP);
    sigaddset(set, SIGINT);
    sigaddset(set, SIGQUIT);
    sigaddset(set, SIGTERM);
    sigaddset(set, SIGABRT);
}

// Set on the thread that runs the interpreter: the main thread at first, the
// execution's own thread (as its first act, so that it knows itself even
// before pthread_create has returned) once the execution has moved there.
thread_local bool interpreter_thread = false;

// The full path of an existing file named by a program argument, or "".
std::string existing_file(const char *word) {
    struct stat st;
    if (!word || !*word || stat(word, &st) != 0) return "";
    char *full = realpath(word, nullptr);
    if (!full) return "";
    std::string path = full;
    std::free(full);
    return path;
}

}  // namespace

QorInterface::QorInterface(int argc, char **argv, const char *sig) : host(&qor_host) {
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
}

QorInterface::~QorInterface() { std::free(mainFileName); }

void QorInterface::Run() {
    interpreter_thread = true;
    interpreter(threadArguments);
}

void *QorInterface::StartExecution(void *object) {
    interpreter_thread = true;
    sigset_t set;
    program_signals(&set);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    static_cast<QorInterface *>(object)->threadExecution();
    return nullptr;
}

void QorInterface::ExecuteOnThread(void (*execution)()) {
    threadExecution = execution;
    sigset_t set;
    program_signals(&set);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    interpreter_thread = false;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, size_t(64) << 20);  // room for deep recursion
    int failed = pthread_create(&interpreterThread, &attributes, StartExecution, this);
    pthread_attr_destroy(&attributes);
    if (failed) {
        std::fputs("Can not start thread. Out of memory or maximum thread amount reached.\n", stdout);
        std::fputs("Exiting now \n\n", stdout);
        std::exit(1);
    }
    pthread_setname_np(interpreterThread, "QorInterpreter");

    std::unique_lock<std::mutex> lock(stateMutex);
    stateChanged.wait(lock, [this] { return interpreterEnded || guiRequested; });
    bool serve = guiRequested && !interpreterEnded;
    const QorGuiModule *module = guiModule;
    lock.unlock();
    // The event loop returns once the interpreter has shut the GUI down.
    if (serve) module->run(this);
    pthread_join(interpreterThread, nullptr);
    std::exit(errorCode);
}

void QorInterface::RequestGui(const QorGuiModule *module) {
    // Only a program found to need the GUI runs where the main thread is
    // free for it; anything else would wait here for ever.
    if (!threadExecution) {
        ErrorGen("Can not start the GUI: the program was not prepared for it");
        return;
    }
    std::unique_lock<std::mutex> lock(stateMutex);
    if (guiRunning) return;
    guiModule = module;
    guiRequested = true;
    stateChanged.notify_all();
    stateChanged.wait(lock, [this] { return guiRunning; });
}

void QorInterface::MarkGuiStarted() {
    std::lock_guard<std::mutex> lock(stateMutex);
    guiRunning = true;
    stateChanged.notify_all();
}

bool QorInterface::GuiRunning() {
    std::lock_guard<std::mutex> lock(stateMutex);
    return guiRunning;
}

bool QorInterface::OnInterpreterThread() const { return interpreter_thread; }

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

void QorInterface::EndExecution(int code) {
    // A forked key reader leaves quietly: the buffers it inherited belong to
    // the interpreter.
    if (getpid() != ownerPid) _exit(code);
    errorCode = code;
    ExitRequested();
}

void QorInterface::ExitRequested() {
    if (!OnInterpreterThread()) {
        // Not the interpreter (a report before it runs): leave at once.
        std::fflush(nullptr);
        _exit(errorCode);
    }
    const QorGuiModule *module = nullptr;
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        if (guiRunning) module = guiModule;
    }
    // Without the GUI the process ends here: what was written is flushed,
    // and nothing else needs tearing down (memory only), so the exit skips
    // the destructors, and a thread of its own is neither unwound nor joined.
    if (!module) {
        if (curinized) end_curses();
        std::fflush(nullptr);
        _exit(errorCode);
    }
    // Closes every window and ends the event loop; the main thread then
    // leaves with the exit code.
    module->shutdown(this);
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        interpreterEnded = true;
        stateChanged.notify_all();
    }
    pthread_exit(nullptr);
}

// ------------------------------------------------------------ GUI errors

void QorInterface::ReportGuiError(const char *text) {
    std::fflush(stdout);  // what the program printed comes first
    // Identifiers and file names are shown in full, however long.
    std::fprintf(stderr, "---Error in %s, line %d: %s\n", currentFile, currentLine, text);
    std::fputs("---Error: Program stopped due to an error \n", stderr);
    if (OnInterpreterThread()) {
        if (curinized) end_curses();
        KillThread(-1);
    }
    operationFailed = true;
}

void QorInterface::ReportLookupError(const char *id, const char *type) {
    // No object with a destructor here: on the interpreter thread the report
    // ends the thread, and its unwinding must find nothing to clean up in
    // this binary (the module's frames unwind with the module's runtime).
    size_t size = std::strlen(id ? id : "") + std::strlen(type ? type : "") + 20;
    char *text = static_cast<char *>(std::malloc(size));
    if (!text) return ReportGuiError("object is not of the type needed");
    std::snprintf(text, size, "\"%s\" is not of type %s", id ? id : "", type ? type : "");
    ReportGuiError(text);
    std::free(text);
}


// ------------------------------------------------- files handed over

std::string QorInterface::RefsReceived() {
    std::lock_guard<std::mutex> lock(refsMutex);
    // The desktop's open-with hands files over as words after the program:
    // the first word that names an existing file counts.
    if (!refsFromArguments) {
        refsFromArguments = true;
        for (int i = 0; i < qorargc && refsRec.empty(); i++) refsRec = existing_file(qorargv[i]);
    }
    return refsRec;
}

void QorInterface::StoreRefsReceived(const char *path) {
    std::lock_guard<std::mutex> lock(refsMutex);
    refsFromArguments = true;
    refsRec = path ? path : "";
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

int qi_MessageSend(const char *signature, const char *text, QorInterface *app) {
    return app ? app->MessageSend(signature, text) : 4;
}
