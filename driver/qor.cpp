// The interpreter's top level: the driver's globals, the application
// signature, the run from the command line through compiling and executing
// to shutdown (mmain, initialize, end_it), and the reaction to signals.
#include "builtins/builtins.h"
#include "core.h"
#include "driver/bound.h"
#include "driver/driver.h"
#include "frontend/grammar.h"
#include "gui/QorInterface.h"
#include "io/io.h"
#include "io/terminal.h"
#include "runtime/shapes.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/tiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

int program_state = 0;
int endreason = 0;
int exitcode = 0;
QorInterface *qor = nullptr;
char *appdirectory = nullptr;
char *string = nullptr;
char *errorstring = nullptr;
int errorcode = 0;
bool interactive = false;
bool is_bound = false;
FILE *bound_program = nullptr;
char *interpreter_path = nullptr;
char *main_file_name = nullptr;
char *progname = nullptr;
char *explicit_text = nullptr;
char *to_bind = nullptr;
bool check_compat = false;
bool enterkeyflag = false;
bool print_docu = false, hold_docu = false;
char library_path[200] = "";
char library_default[200] = "/boot/home/config/lib/qor";
int qorargc = 0;
char **qorargv = nullptr;
double compilation_start = 0, compilation_end = 0, execution_end = 0;

extern int winopened;  // windows the program has open (the GUI side counts them)

namespace {
// The run was ended by a terminate or hang-up request: end_it asks for no
// RETURN (no one may be there to press it, and timeout would wait).
bool no_prompt_at_end = false;
}  // namespace

// ---------------------------------------------------------------- start-up

namespace {

// The first place of `word` (upper case letters) in text, ignoring case.
const char *find_ignoring_case(const char *text, const char *word) {
    for (; *text; text++) {
        size_t i = 0;
        while (word[i] && (text[i] == word[i] || text[i] == word[i] - 'A' + 'a')) i++;
        if (!word[i]) return text;
    }
    return nullptr;
}

}  // namespace

const char *readSignature(int argc, char **argv) {
    static char signature[1024];
    std::strcpy(signature, "application/x-vnd.qor-app");
    const char *file = nullptr;
    for (int i = 1; i < argc && !file; i++)
        if (argv[i][0] != '-') file = argv[i];
    if (!file) return signature;
    int fd = open(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return signature;
    char text[1025];
    ssize_t got = read(fd, text, 1024);
    close(fd);
    if (got <= 0) return signature;
    text[got] = '\0';
    const char *word = find_ignoring_case(text, "MIMETYPE");
    if (!word) return signature;
    const char *open_quote = std::strchr(word, '"');
    if (!open_quote) return signature;
    const char *close_quote = std::strchr(open_quote + 1, '"');
    if (!close_quote) return signature;
    size_t len = size_t(close_quote - open_quote - 1);
    if (len > 1023) len = 1023;
    std::memcpy(signature, open_quote + 1, len);
    signature[len] = '\0';
    return signature;
}

bool may_use_gui() {
    for (const command *c = cmdroot; c; c = c->next) {
        if (c->type >= cmd::OPENWIN && c->type <= cmd::statusbarset) return true;
        if (c->type == cmd::FUNCTION && !find_function(c->operand)) return true;  // the GUI's codes
        if (c->type == cmd::COMPILE) return true;  // code compiled while running may hold any statement
        if (c->type == cmd::FUNCTION && c->operand == fn::PEEK) {
            // The desktop's keys, or a key only known when running.
            const command *key = c->prev;
            if (!key || key->type != cmd::PUSHSTR) return true;
            if (peek_asks_desktop(static_cast<const qstring *>(key->payload)->text)) return true;
        }
    }
    return false;
}

void *interpreter(void *list) {
    void **items = static_cast<void **>(list);
    int argc = int(reinterpret_cast<std::intptr_t>(items[0]));
    char **argv = static_cast<char **>(items[1]);
    auto *app = static_cast<QorInterface *>(items[2]);
    mmain(argc, argv, app);
}

namespace {

double now() { return double(std::time(nullptr)); }

bool opens_as_file(const char *path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode) && access(path, R_OK) == 0;
}

void interactive_banner() {
    do_help(nullptr);
    std::fputs("Enter your program and type RETURN twice when done.\n\n"
               "Your program will execute immediately and CANNOT BE SAVED;\n"
               "create your program with an EXTERNAL EDITOR, if you want to keep it.\n"
               "See the documentation for more information.\n\n",
               stdout);
    std::fflush(stdout);
}

void report_bind() {
    // A program that did not compile is not bound: the result could not run.
    bool ok = errorlevel > ERROR && mybind(to_bind) != 0;
    std::snprintf(string, STRING_SIZE,
                  ok ? "Successfully bound '%s' and '%s' into '%s'" : "could not bind '%s' and '%s' into '%s'",
                  interpreter_path, main_file_name, to_bind);
    error(ok ? INFO : ERROR, string);
}

}  // namespace

namespace {

bool same_file(const char *a, const char *b) {
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// argv[0] named as the user gave it: the file itself, or found on the PATH.
char *interpreter_named(const char *argv0) {
    if (opens_as_file(argv0)) return my_strdup(argv0);
    const char *path = std::getenv("PATH");
    if (path && !std::strchr(argv0, '/')) {
        char candidate[4096];
        const char *from = path;
        while (true) {
            const char *colon = std::strchr(from, ':');
            size_t len = colon ? size_t(colon - from) : std::strlen(from);
            if (len > 0 && len < 2000) {
                bool slash = from[len - 1] == '/';
                std::snprintf(candidate, sizeof candidate, "%.*s%s%s", int(len), from, slash ? "" : "/", argv0);
                if (opens_as_file(candidate)) return my_strdup(candidate);
            }
            if (!colon) break;
            from = colon + 1;
        }
    }
    return my_strdup(argv0);
}

}  // namespace

char *find_interpreter(const char *argv0) {
    char *named = interpreter_named(argv0);
    // argv[0] is only what the caller passed: a file of that name in the
    // current folder, or none, is not the running executable, and binding
    // would copy it as the interpreter. The kernel knows the real one.
    const char *self = "/proc/self/exe";
    if (same_file(named, self) || !opens_as_file(self)) return named;
    char real[4096];
    ssize_t n = readlink(self, real, sizeof real - 1);
    if (n <= 0) return named;
    real[n] = '\0';
    my_free(named);
    return my_strdup(real);
}

namespace {
// The random numbers start from the current time to the nanosecond, so that
// programs started within the same second (a shell loop, a batch of jobs)
// do not draw the same numbers.
void seed_random_numbers() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    std::srand(unsigned(now.tv_sec) * 1000000007u ^ unsigned(now.tv_nsec));
}
}  // namespace

void initialize() {
    errorlevel = DEBUG;
    debug_count = note_count = warning_count = error_count = 0;
    pushsymlist();
    seed_random_numbers();

    // The value stack: a bottom slot, made the root entry.
    stackhead = static_cast<stackslot *>(my_malloc(sizeof(stackslot)));
    std::memset(stackhead, 0, sizeof(stackslot));
    stackhead->type = stFREE;
    stackroot = push();
    stackroot->type = stROOT;

    // The empty first command.
    init_command_list();

    // Programs read the platform from qoros$.
    if (symbol *os = get_sym("main.qoros$", SYM_STRING, smGLOBAL)) {
        qs_unref(os->str);
        os->str = qs_from("BeOS");
    }
    init_streams();
    init_ykey();
}

[[noreturn]] void mmain(int argc, char **argv, QorInterface *app) {
    string = static_cast<char *>(my_malloc(STRING_SIZE));  // first: every report needs it
    errorstring = static_cast<char *>(my_malloc(STRING_SIZE));
    qor = app;
    appdirectory = my_strdup(qi_GetApplicationDirectory(app));
    string[0] = errorstring[0] = '\0';
    errorcode = 0;
    program_state = 0;
    read_speedups_switch();
    change_infolevel(WARNING);

    interpreter_path = find_interpreter(argv[0]);
    is_bound = isbound() != 0;
    parse_arguments(argc, argv);

    if (!library_path[0]) std::strcpy(library_path, library_default);
    size_t len = std::strlen(library_path);
    if (len && (library_path[len - 1] == '/' || library_path[len - 1] == '\\')) library_path[len - 1] = '\0';

    compilation_start = now();
    error(DEBUG, "this is qor 1.0");
    initialize();
    program_state = 1;
    error(NOTE, "calling parser/compiler");
    if (interactive) interactive_banner();

    program_state = 2;
    if (yyparse() != 0 && errorlevel > ERROR) error(ERROR, "Couldn't parse program");
    if (errorlevel > ERROR) create_docu_array();
    add_command(cmd::END, nullptr);
    std::snprintf(string, STRING_SIZE, "read %d line(s) and generated %d command(s)", yylineno, commandcount);
    error(NOTE, string);
    compilation_end = now();
    if (checking_shapes) check_shapes();

    if (to_bind) {
        report_bind();
        end_it();
    }

    if (errorlevel > ERROR && !check_compat && may_use_gui()) qor->ExecuteOnThread(execute_and_end);
    execute_and_end();
}

[[noreturn]] void execute_and_end() {
    if (errorlevel > ERROR && !check_compat) {
        program_state = 3;
        run_it(qor);
    } else {
        program_state = 4;
        if (check_compat) {
            std::printf("Check for possible compatibility problems done\n"
                        "Program will not be executed, %d possible problem(s) reported\n",
                        warning_count);
        } else {
            error(ERROR, "Program not executed");
        }
    }

    program_state = 4;
    std::snprintf(string, STRING_SIZE, "%d debug(s), %d note(s), %d warning(s), %d error(s)", debug_count,
                  note_count, warning_count, error_count);
    error(NOTE, string);
    execution_end = now();
    std::snprintf(string, STRING_SIZE, "compilation time %g second(s), execution %g",
                  compilation_end - compilation_start, execution_end - compilation_end);
    error(NOTE, string);
    end_it();
}

// ---------------------------------------------------------------- shutdown

[[noreturn]] void end_it() {
    static bool ending = false;
    if (ending) qi_exit(exitcode, qor);  // a failure while shutting down
    // A signal that came while the run was ending is still reported (fatal).
    if (pending_signal) report_pending_signal();
    ending = true;

    // A key-reading child process leaves at once: the prompt, the terminal
    // and the buffers belong to the interpreter.
    if (termpid == 0) qi_exit(1, qor);
    if (enterkeyflag) {
        std::fputs("---Press RETURN to continue ", stdout);
        std::fflush(stdout);
        std::getchar();
    }
    if ((curinized || winopened > 0) && endreason != 2 && !no_prompt_at_end) {
        myswitch(TERMINAL_STREAM);
        std::fflush(stdout);
        program_done_wait();
    }
    if (curinized) end_curses();

    // Nothing written may be lost, whatever the way out.
    close_all_streams();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::snprintf(string, STRING_SIZE, "could not write to standard output: %s", std::strerror(errno));
        error(ERROR, string);
    }
    qi_exit(exitcode, qor);
}

// ----------------------------------------------------------------- signals

volatile std::sig_atomic_t pending_signal = 0;

namespace {

const char *signal_message(int sig) {
    switch (sig) {
    case SIGHUP: return "received signal HANGUP, cannot proceed.";
    case SIGINT: return "keyboard interrupt, cannot proceed.";
    case SIGQUIT: return "received signal QUIT, cannot proceed.";
    case SIGTERM: return "received signal TERM, cannot proceed.";
    case SIGABRT: return "received signal ABORT, cannot proceed.";
    case SIGFPE: return "floating point exception, cannot proceed.";
    case SIGSEGV: return "segmentation fault, cannot proceed.";
    default: return nullptr;
    }
}

// Signal-safe text building: appends text or a decimal number.
void append(char *out, size_t &used, size_t cap, const char *text) {
    while (*text && used + 1 < cap) out[used++] = *text++;
}

void append_number(char *out, size_t &used, size_t cap, long n) {
    char digits[24];
    int k = 0;
    bool negative = n < 0;
    unsigned long u = negative ? 0UL - (unsigned long)n : (unsigned long)n;
    do {
        digits[k++] = char('0' + u % 10);
        u /= 10;
    } while (u);
    if (negative && used + 1 < cap) out[used++] = '-';
    while (k && used + 1 < cap) out[used++] = digits[--k];
}

// Writes the fatal report of a signal with write(2) only; used where the run
// cannot go on (a fault inside the interpreter itself).
void write_fatal_now(const char *message) {
    char out[1200];
    size_t used = 0;
    append(out, used, sizeof out, "---Fatal");
    const char *file = nullptr;
    int line = -1;
    if (program_state == 2) {
        file = currlib && currlib->path ? currlib->path : main_file_name;
        line = yylineno;
    } else if (program_state == 3 && current && current->line > 0) {
        file = current->source && current->source->path ? current->source->path : main_file_name;
        line = current->line;
    }
    if (file) {
        append(out, used, sizeof out, " in ");
        append(out, used, 800, file);
        append(out, used, sizeof out, ", line ");
        append_number(out, used, sizeof out, line);
    }
    append(out, used, sizeof out, ": ");
    append(out, used, sizeof out, message);
    append(out, used, sizeof out, "\n---Immediate exit to system, due to a fatal error.\n");
    ssize_t ignored = write(STDERR_FILENO, out, used);
    (void)ignored;
}

}  // namespace

namespace {

// A request from outside to stop (the terminal, a service manager,
// timeout): the run ends the normal way, after the current command.
bool is_request(int sig) { return sig == SIGHUP || sig == SIGINT || sig == SIGQUIT || sig == SIGTERM; }

// What a signal does; `resumable` is false for faults the interpreter
// cannot go on from.
void handle_signal(int sig, bool resumable) {
    int saved_errno = errno;
    signal(sig, SIG_DFL);
    if (program_state == 4) _exit(1);  // the run is over already
    const char *message = signal_message(sig);
    if (!message) {
        errno = saved_errno;
        return;
    }
    if (!resumable) {
        write_fatal_now(message);
        _exit(1);
    }
    // The execution loop reports it after the current command, where the
    // output can still be flushed.
    pending_signal = sig;
    errno = saved_errno;
}

void on_signal(int sig, siginfo_t *info, void *) {
    // An abort sent by another process is a request like an interrupt; one
    // raised inside the interpreter (abort()) is not.
    bool resumable = is_request(sig) || (sig == SIGABRT && info && info->si_code == SI_USER);
    handle_signal(sig, resumable);
}

}  // namespace

void signal_handler(int sig) { handle_signal(sig, is_request(sig)); }

void install_signal_handler(int sig) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;  // and no SA_RESTART: a blocking read or wait returns at once
    sigaction(sig, &action, nullptr);
}

[[noreturn]] void report_pending_signal() {
    int sig = pending_signal;
    pending_signal = 0;
    // Nobody is there to answer a RETURN prompt after these.
    if (sig == SIGTERM || sig == SIGHUP) no_prompt_at_end = true;
    const char *message = signal_message(sig);
    error(FATAL, message ? message : "received a signal, cannot proceed.");
    end_it();  // not reached: a fatal report ends the run
}
