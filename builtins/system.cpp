// System access and the interpreter's own settings: shell commands (system$,
// system), date$ and time$, WAIT, BELL, ON INTERRUPT, the peek and poke keys,
// single bytes of streams (peek(#n), poke #n), and the stream and terminal
// functions routed through the dispatcher (tell, inkey$, getscreen$).
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <strings.h>
#include <sys/select.h>
#include <unistd.h>

#include "builtins/builtins.h"
#include "driver/driver.h"
#include "driver/places.h"
#include "handlers.h"
#include "io/io.h"
#include "io/terminal.h"
#include "runtime/stack.h"
#include "runtime/tiers.h"

namespace {

using args_t = stackslot *const *;

// Index into qorargv of the next argument to hand out. It only moves forward, in peek2, so each
// argument is delivered once for the whole run, whichever command asks.
int arguments_taken = 0;  // program arguments already handed out by peek$

int arguments_left() { return qorargc > arguments_taken ? qorargc - arguments_taken : 0; }

// Keys are compared in lower case; long keys are no key at all.
const char *lowered(const char *key) {
    // One static buffer serves all callers: a second call overwrites the key returned by the
    // first, so a key must be finished with before lowered() runs again.
    static char buffer[64];
    size_t len = std::strlen(key);
    // Keys of 64 bytes or more become the empty text, which equals none of the known names, so the
    // caller ends in its own "invalid" report.
    if (len >= sizeof buffer) return "";
    // The bound is i <= len so that the terminating zero is copied as well. The cast to unsigned
    // char is needed because tolower is undefined for negative char values.
    for (size_t i = 0; i <= len; i++) buffer[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[i])));
    return buffer;
}

bool is(const char *key, const char *name) { return std::strcmp(key, name) == 0; }

bool is_argument_key(const char *key) { return is(key, "argument") || is(key, "arguments"); }

bool is_gui_peek(const char *key) {
    // peek() and peek_asks_desktop() both decide by this list, so a key added here is sent to
    // gui_peek and also counts as a desktop question. Entries must be in lower case, since the key
    // is lowered before the comparison.
    static const char *const keys[] = {"deskbarposition", "deskbarexpanded", "deskbarwidth",
                                       "deskbarheight",   "deskbar-x",       "deskbar-y",
                                       "desktopwidth",    "desktopheight",   "scrollbarwidth",
                                       "menuheight",      "tabheight"};
    for (const char *k : keys)
        if (is(key, k)) return true;
    return false;
}

const char *level_name(int level) {
    switch (level) {
        case DEBUG: return "debug";
        case NOTE: return "note";
        case WARNING: return "warning";
        case ERROR: return "error";
        case FATAL: return "fatal";
        default: return "unkown";
    }
}

// ------------------------------------------------------ date and time

qstring *local_time(const char *format) {
    char text[100];
    std::time_t now = std::time(nullptr);
    std::tm parts;
    localtime_r(&now, &parts);
    size_t len = std::strftime(text, sizeof text, format, &parts);
    return qs_make(text, len);
}

// Appends the whole seconds since compilation_start to the clock time: at 14:05:09, 37 seconds
// after the start, the text is "14-05-09-37".
qstring *time_text() {
    qstring *s = local_time("%H-%M-%S");
    char seconds[32];
    int len = std::snprintf(seconds, sizeof seconds, "-%d",
                            static_cast<int>(static_cast<double>(std::time(nullptr)) - compilation_start));
    return qs_append(s, seconds, static_cast<size_t>(len));
}

// ------------------------------------------------------------- routines

void f_date(args_t, command *, QorInterface *) { push_string(local_time("%w-%m-%d-%Y-%a-%b")); }
void f_time(args_t, command *, QorInterface *) { push_string(time_text()); }
// The push may reuse the argument's slot and release its text. The command runs as an argument of
// push_string, so the text has been used completely before that happens.
void f_system_s(args_t a, command *, QorInterface *) { push_string(do_system(a[0]->str->text)); }
void f_system(args_t a, command *, QorInterface *) { push_number(do_system2(a[0]->str->text)); }
void f_peek(args_t a, command *, QorInterface *) { push_number(peek(a[0]->str->text)); }
void f_peek_s(args_t a, command *cmd, QorInterface *) { push_string(peek2(a[0]->str->text, cmd)); }
void f_peek2_s(args_t a, command *, QorInterface *) { push_string(peek3(a[0]->str->text, a[1]->str->text)); }
void f_peekfile(args_t a, command *, QorInterface *) { push_number(peekfile(clamp_int(a[0]->value))); }
void f_tell(args_t a, command *, QorInterface *) { push_number(tell_stream(clamp_int(a[0]->value))); }
void f_inkey(args_t a, command *, QorInterface *) { push_string(inkey(a[0]->value)); }
void f_getscreen(args_t a, command *, QorInterface *) {
    push_string(getchars(a[0]->value, a[1]->value, a[2]->value, a[3]->value));
}

// The third column has one letter per argument, s for a text and x for a number, and the routine
// reads exactly those a[i]. It also tells apart entries that share a name, such as peek with a key
// and peek with a stream number, so column and routine must change together.
const function_entry entries[] = {
    {fn::DATE_S, "date$", "", f_date},
    {fn::TIME_S, "time$", "", f_time},
    {fn::INKEY_S, "inkey$", "x", f_inkey},
    {fn::SYSTEM_S, "system$", "s", f_system_s},
    {fn::SYSTEM, "system", "s", f_system},
    {fn::PEEK, "peek", "s", f_peek},
    {fn::PEEK_S, "peek$", "s", f_peek_s},
    {fn::PEEKFILE, "peek", "x", f_peekfile},
    {fn::TELL, "tell", "x", f_tell},
    {fn::PEEK2_S, "peek$", "ss", f_peek2_s},
    {fn::GETSCREEN_S, "getscreen$", "xxxx", f_getscreen},
};

// ------------------------------------------------------------------ poke

void poke_infolevel(const char *value) {
    // The first letter alone decides, in either case: "w", "Warning" and "wait" all select
    // WARNING. An empty value has the zero byte here and is reported as invalid.
    switch (std::tolower(static_cast<unsigned char>(value[0]))) {
        case 'd': change_infolevel(DEBUG); break;
        case 'n': change_infolevel(NOTE); break;
        case 'w': change_infolevel(WARNING); break;
        case 'e': change_infolevel(ERROR); break;
        case 'f': change_infolevel(FATAL); break;
        default: error(ERROR, "invalid infolevel"); return;
    }
    if (infolevel == DEBUG) {
        std::snprintf(string, STRING_SIZE, "switching infolevel to '%c'", value[0]);
        error(DEBUG, string);
    }
}

// Compares without lowered(): its buffer still holds the poke's key.
bool poke_dump(const char *value) {
    // After a false result poke() goes on testing its key against other names, so the key in that
    // buffer has to survive this call.
    auto is_word = [value](const char *name) { return strcasecmp(value, name) == 0; };
    if (is_word("symbols")) {
        dump_sym();
        return true;
    }
    if (is_word("sub") || is_word("subs") || is_word("subroutine") || is_word("subroutines")) {
        dump_sub(0);
        return true;
    }
    return false;
}

void write_stdout(const qstring *text) {
    // Output waiting in other streams goes out first, so the poked text appears after what the
    // program wrote before it. fwrite takes the stored length, so zero bytes inside the text are
    // written too.
    flush_all_streams();
    std::fwrite(text->text, 1, text->len, stdout);
    std::fflush(stdout);
}

void bad_poke(const char *key) {
    error(ERROR, key[0] == '#' ? "don't use quotes when poking into file" : "invalid poke");
}

}  // namespace

const function_family system_functions = {entries, sizeof entries / sizeof entries[0]};

// ------------------------------------------------------------- shell commands

qstring *do_system(const char *command_text) {
    flush_all_streams();
    std::fflush(stdout);
    // Only the command's standard output is captured. A command the shell cannot find still gives
    // a valid pipe, with empty output; a null pipe means that the pipe or the process could not be
    // created.
    FILE *pipe = popen(command_text, "r");
    if (!pipe) {
        std::snprintf(string, STRING_SIZE, "couldn't execute '%s'", command_text);
        error(ERROR, string);
        return qs_empty();
    }
    qstring *output = qs_empty();
    char chunk[4096];
    for (;;) {
        size_t got = std::fread(chunk, 1, sizeof chunk, pipe);
        if (got > 0) {
            output = qs_append(output, chunk, got);
            continue;
        }
        // A signal that does not stop the run must not cut the output short.
        if (std::ferror(pipe) && errno == EINTR && !pending_signal) {
            // The error flag stays set until it is cleared. Left alone, it would still be set at
            // the real end of the output, and with errno still EINTR the loop would never finish.
            std::clearerr(pipe);
            continue;
        }
        break;
    }
    // Waits for the command to end. Its exit status is dropped, so a failing command still yields
    // the output read so far.
    pclose(pipe);
    return output;
}

double do_system2(const char *command_text) {
    flush_all_streams();
    std::fflush(stdout);
    bool left = leave_curses();
    int status = std::system(command_text);
    // Only a true result from leave_curses() is paired with reenter_curses(), so a program that
    // was not in that mode is not put into it by a shell command.
    if (left) reenter_curses();
    return status;
}

// ---------------------------------------------------------------- peek

bool peek_asks_desktop(const char *key) { return is_gui_peek(lowered(key)); }

double peek(const char *key_text) {
    const char *key = lowered(key_text);
    if (is(key, "screenheight")) return screen_height();
    if (is(key, "screenwidth")) return screen_width();
    if (is_gui_peek(key)) return gui_peek(key);
    if (is_argument_key(key)) return arguments_left();
    if (is(key, "version")) return 1.0;
    if (is(key, "error")) return errorcode;
    if (is(key, "read_controls")) return read_controls ? 1 : 0;
    if (is(key, "isbound")) return is_bound ? 1 : 0;
    // The original key_text is examined, not the lowered copy, which is empty for an overlong key.
    // A value is returned even after the report, because f_peek pushes one number in every case.
    error(ERROR, key_text[0] == '#' ? "don't use quotes when peeking into a file" : "invalid peek");
    return 0;
}

qstring *peek2(const char *key_text, command *cmd) {
    const char *key = lowered(key_text);
    if (is(key, "infolevel")) return qs_from(level_name(infolevel));
    if (is(key, "error")) return qs_from(errorstring);
    if (is(key, "library")) return qs_from(cmd && cmd->source ? cmd->source->shortname : "main");
    if (is(key, "os")) return qs_from("ZETA");
    if (is(key, "directory")) return qs_from(appdirectory);
    if (is(key, "refsreceived")) return gui_refs_received();
    if (is_argument_key(key)) {
        if (arguments_left() == 0) return qs_empty();
        // Reading consumes the argument, while peek("argument") only counts what is left. With
        // qorargc 2, two calls return qorargv[0] and qorargv[1], and a third returns the empty
        // text.
        return qs_from(qorargv[arguments_taken++]);
    }
    error(ERROR, "invalid peek");
    return qs_empty();
}

// peek$("place", name): a folder of the table of places.
static qstring *place_text(const char *name) {
    const std::string &path = place(name);
    if (path.empty()) {
        snprintf(string, STRING_SIZE, "there is no place '%s'", name);
        error(ERROR, string);
    }
    return qs_from(path.c_str());
}

qstring *peek3(const char *key_text, const char *name) {
    // Only the key is lowered. The name is passed on as written, which matters for environment
    // variables, whose names are case-sensitive.
    const char *key = lowered(key_text);
    if (is(key, "env") || is(key, "environment")) return qs_from(std::getenv(name));
    if (is(key, "place")) return place_text(name);
    if (is(key, "categories")) return qs_from(categories_of(name));
    error(ERROR, "invalid peek");
    return qs_empty();
}

double peekfile(int stream) { return peek_stream(stream); }

// ---------------------------------------------------------------- poke

void create_poke(int type) {
    command *cmd = add_command(type == 's' || type == 'd' ? cmd::POKE : cmd::POKEFILE, nullptr);
    // The letter is kept for the handler, which derives the kind of value to pop from it: 's' is
    // text for a key, 'S' is text for a stream, and other letters mean a number.
    cmd->item_kind() = type;
}

void poke(command *cmd) {
    bool text = cmd->item_kind() == 's';
    stackslot *value = pop(text ? stSTRING : stNUMBER);
    stackslot *key_slot = pop(stSTRING);
    const char *key = lowered(key_slot->str->text);
    // An unknown dump word makes poke_dump() return false; no later test matches the key "dump",
    // so control falls through to bad_poke().
    if (text && is(key, "dump") && poke_dump(value->str->text)) return;
    if (text && is(key, "infolevel")) {
        poke_infolevel(value->str->text);
        return;
    }
    if (text && is(key, "stdout")) {
        write_stdout(value->str);
        return;
    }
    if (!text && is(key, "read_controls")) {
        read_controls = value->value != 0 ? 1 : 0;
        return;
    }
    bad_poke(key_slot->str->text);
}

void pokefile(command *cmd) {
    bool text = cmd->item_kind() == 'S';
    stackslot *value = pop(text ? stSTRING : stNUMBER);
    int stream = clamp_int(pop(stNUMBER)->value);
    if (text) {
        poke_stream(stream, value->str->text, value->str->len);
        return;
    }
    double byte = value->value;
    // Written as a negated range so that NaN is refused too. Fractions up to 255.9 pass and are
    // truncated below, while -0.5 and 256 are refused.
    if (!(byte >= 0 && byte < 256)) {
        // Trouble with the stream takes precedence: the byte range is reported only for a stream
        // that is valid and open for writing.
        if (badstream(stream, 0)) return;
        if (!(stream_mode(stream) & 2)) {
            std::snprintf(string, STRING_SIZE, "Stream %d not open for writing", stream);
            error(ERROR, string);
            return;
        }
        error(ERROR, "stream poke out of byte range (0..255)");
        return;
    }
    // Goes through int because converting a double such as 200 straight to a signed char would be
    // out of range and undefined; 200.7 becomes byte 200.
    char c = static_cast<char>(static_cast<int>(byte));
    poke_stream(stream, &c, 1);
}

// ------------------------------------------------- wait, bell, interrupts

double monotonic_seconds() {
    timespec now;
    // The monotonic clock is unaffected when the system time is set, so a wait in progress is
    // neither stretched nor cut short by it.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void mywait(command *) {
    double seconds = pop(stNUMBER)->value;
    // Zero, negative numbers and NaN all return at once, without flushing anything.
    if (!(seconds > 0)) return;
    // The cap keeps the conversion to long below in range, even where long has 32 bits.
    if (seconds > 1e9) seconds = 1e9;
    flush_all_streams();
    std::fflush(stdout);
    double deadline = monotonic_seconds() + seconds;
    // A signal that does not stop the run only shortens one select.
    while (!pending_signal && seconds > 0) {
        timeval timeout;
        timeout.tv_sec = static_cast<long>(seconds);
        // The fraction becomes microseconds: 2.25 seconds gives tv_sec 2 and tv_usec 250000.
        timeout.tv_usec = static_cast<long>((seconds - static_cast<double>(timeout.tv_sec)) * 1e6);
        if (select(0, nullptr, nullptr, nullptr, &timeout) == 0) return;
        // The rest is measured against the fixed deadline, so interruptions do not add up: a wait
        // of 5 seconds interrupted after 2 continues for 3.
        seconds = deadline - monotonic_seconds();
    }
}

// The system beep: the bell character to whichever standard stream is a
// terminal; nothing when neither is (no bell bytes in redirected output).
void mybell(command *) {
    int fd = isatty(STDERR_FILENO) ? STDERR_FILENO : (isatty(STDOUT_FILENO) ? STDOUT_FILENO : -1);
    if (fd < 0) return;
    if (fd == STDOUT_FILENO) flush_all_streams();
    // write() bypasses the stdio buffer, so buffered text must leave first or the bell would sound
    // ahead of it.
    std::fflush(stdout);
    ssize_t written = write(fd, "\a", 1);
    (void)written;
}

void create_exception(int flag) {
    command *cmd = add_command(cmd::EXCEPTION, nullptr);
    cmd->operand = flag;
}

// With "continue" the keyboard's signals (and an abort) are ignored, but a
// terminate or hang-up request still ends the run, reported: otherwise
// neither timeout nor a service manager could stop the program.
void exception(command *cmd) {
    static const int signals[] = {SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGTERM};
    for (int sig : signals) {
        // With operand 0, SIGINT, SIGQUIT and SIGABRT are ignored; with a nonzero operand all five
        // signals get the handler, which also undoes an earlier ignore.
        if (cmd->operand || sig == SIGTERM || sig == SIGHUP)
            install_signal_handler(sig);
        else
            std::signal(sig, SIG_IGN);
    }
}
