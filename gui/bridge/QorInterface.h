// The application object: owns the process's main thread, starts the
// interpreter thread "QorInterpreter" and waits for it, keeps the exit code,
// the executable's directory and the names GUI messages show. This build has
// no GUI; the GUI side turns Run() into its event loop when a program opens
// windows. The qi_ functions are the bridge the interpreter calls.
#pragma once

#include <pthread.h>
#include <sys/types.h>

class QorInterface {
public:
    QorInterface(int argc, char **argv, const char *signature);
    ~QorInterface();
    QorInterface(const QorInterface &) = delete;
    QorInterface &operator=(const QorInterface &) = delete;

    // Main thread: runs until the interpreter thread has ended.
    void Run();

    const char *GetApplicationDirectory() const { return appDirectory; }
    int GetErrorCode() const { return errorCode; }
    const char *GetSignature() const { return signature; }
    void SetMainFileName(const char *name);
    void SetCurrentLineNumber(int line, const char *library);
    const char *CurrentFile() const { return currentFile; }
    int CurrentLine() const { return currentLine; }

    // Records the exit code and ends the interpreter thread (never returns
    // when called from it).
    [[noreturn]] void KillThread(int code);
    [[noreturn]] void ExitRequested();

private:
    pthread_t interpreterThread{};
    bool threadStarted = false;
    int errorCode = 0;
    pid_t ownerPid = 0;  // a forked child (inkey$) must not act as the application
    char appDirectory[4096] = "";
    char signature[1024] = "";
    char *mainFileName = nullptr;
    const char *currentFile = "";
    int currentLine = -1;
    void *threadArguments[3] = {};
};

// ------------------------------------------------------------- the bridge

const char *qi_GetApplicationDirectory(QorInterface *app);
void qi_SetMainFileName(const char *name, QorInterface *app);
void qi_SetCurrentLineNumber(int line, const char *library, QorInterface *app);
int qi_GetErrorCode(QorInterface *app);
[[noreturn]] void qi_exit(int code, QorInterface *app);
