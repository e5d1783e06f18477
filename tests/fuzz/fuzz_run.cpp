// Fuzz target for the run time: every input is compiled as a program and,
// when it compiled, run with the sanitizers under a budget of 20 ms of
// processor time, after which the run is stopped the way a signal stops it
// (at the next command, also inside fused code). What the program would do
// outside the process is kept inside: files are opened in a scratch folder
// (any name maps to one of 64 files of at most 16 MB), shell commands and
// child processes fail, waits return at once, neither curses nor the GUI
// module loads (GUI statements report an error). Everything the input made
// is freed before the next (forget_program).
//
// Build and run (seeded from the program tests):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DQOR_FUZZ=ON
//   cmake --build build-fuzz --target fuzz_run
//   ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 build-fuzz/fuzz_run
//       -max_len=4000 -timeout=10 -rss_limit_mb=3000 -malloc_limit_mb=1000
//       -close_fd_mask=3 -dict=tests/fuzz/frontend.dict CORPUS
//       tests/programs/*/ </dev/null
//   (one command line)
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "fuzz_setup.h"
#include "runtime/stack.h"

namespace {

char scratch[64];

// The budget: a processor-time alarm that stops the run like a signal.
void on_budget(int) { pending_signal = SIGXCPU; }

void arm_budget() {
    itimerval budget = {{0, 0}, {0, 20000}};
    setitimer(ITIMER_PROF, &budget, nullptr);
}

void disarm_budget() {
    itimerval none = {{0, 0}, {0, 0}};
    setitimer(ITIMER_PROF, &none, nullptr);
    pending_signal = 0;
}

bool set_up_run() {
    std::snprintf(scratch, sizeof scratch, "/tmp/qor-fuzz-scratch-%d", int(getpid()));
    mkdir(scratch, 0700);
    rlimit size = {16 << 20, 16 << 20};
    setrlimit(RLIMIT_FSIZE, &size);
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    std::signal(SIGPROF, on_budget);
    return set_up();
}

// What ON INTERRUPT changed goes back to the default between inputs.
void restore_signals() {
    for (int sig : {SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGTERM}) std::signal(sig, SIG_DFL);
}

}  // namespace

// ------------------------------------------------ the world outside, kept out
//
// The wrappers apply to every object of the link, the fuzzer's own too (its
// corpus and artifact files): they keep the world out only while an input
// is compiled and run, and pass the call on otherwise.

static bool in_program = false;

extern "C" {
FILE *__real_fopen(const char *path, const char *mode);
FILE *__real_popen(const char *command, const char *mode);
int __real_system(const char *command);
pid_t __real_fork();
int __real_remove(const char *path);
int __real_open(const char *path, int flags, ...);
void *__real_dlopen(const char *file, int mode);
int __real_select(int n, fd_set *r, fd_set *w, fd_set *e, timeval *t);

FILE *__wrap_fopen(const char *path, const char *mode) {
    if (!in_program) return __real_fopen(path, mode);
    unsigned hash = 5381;
    for (const char *p = path; *p; p++) hash = hash * 33 + static_cast<unsigned char>(*p);
    char mapped[128];
    std::snprintf(mapped, sizeof mapped, "%s/f%u", scratch, hash % 64);
    return __real_fopen(mapped, mode);
}
FILE *__wrap_popen(const char *command, const char *mode) {
    return in_program ? nullptr : __real_popen(command, mode);
}
int __wrap_system(const char *command) { return in_program ? -1 : __real_system(command); }
pid_t __wrap_fork() { return in_program ? -1 : __real_fork(); }
int __wrap_remove(const char *path) { return in_program ? -1 : __real_remove(path); }
int __wrap_open(const char *path, int flags, ...) {
    if (in_program) return -1;
    va_list rest;
    va_start(rest, flags);
    int mode = (flags & O_CREAT) ? va_arg(rest, int) : 0;
    va_end(rest);
    return __real_open(path, flags, mode);
}
void *__wrap_dlopen(const char *file, int mode) { return in_program ? nullptr : __real_dlopen(file, mode); }
int __wrap_select(int n, fd_set *r, fd_set *w, fd_set *e, timeval *t) {
    return in_program ? 0 : __real_select(n, r, w, e, t);
}
}

static void no_gui() { error(ERROR, "no GUI while fuzzing"); }
extern "C" {
void __wrap__Z13gui_statementP7commandP12QorInterface(command *, QorInterface *) { no_gui(); }
void __wrap__Z7openwinP7commandP12QorInterface(command *, QorInterface *) { no_gui(); }
void __wrap__Z8closewinP7commandP12QorInterface(command *, QorInterface *) { no_gui(); }
void __wrap__Z12gui_functionP7commandP12QorInterfacePKP9stackslot(command *, QorInterface *, stackslot *const *) {
    no_gui();
    push_number(0);
}
double __wrap__Z8gui_peekPKc(const char *) {
    no_gui();
    return 0;
}
qstring *__wrap__Z17gui_refs_receivedv() {
    no_gui();
    return qs_empty();
}
}

// ---------------------------------------------------------------- the target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static bool ready = set_up_run();
    (void)ready;
    reset_compiler();
    in_program = true;
    if (setjmp(leave_input) == 0) {
        open_string(reinterpret_cast<const char *>(data), size);
        int failed = yyparse();
        add_command(cmd::END, nullptr);
        if (!failed && errorlevel > ERROR) {
            program_state = 3;
            arm_budget();
            run_it(nullptr);
        }
    }
    disarm_budget();
    restore_signals();
    forget_after_input();
    in_program = false;
    return 0;
}
