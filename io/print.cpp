// PRINT: how an item becomes text and where the text goes. Output is written
// to buffered handles; files and pipes are flushed when something needs to
// see them (input from the terminal, shell commands, the end of the run).
#include "core.h"
#include "builtins/builtins.h"
#include "handlers.h"
#include "io/io.h"
#include "io/terminal.h"

#include <cstring>
#include <unistd.h>

int last = 'n';
bool unflushed_writes = false;

namespace {

bool terminal_is_current() { return currstr == TERMINAL_STREAM || currstr == -TERMINAL_STREAM; }

// Writes to the current stream, which the caller has checked.
void emit(const char *text, size_t len) {
    prompted = 1;
    if (curinized && terminal_is_current()) {
        curses_write(text, len);
        return;
    }
    if (!coutstr) return;
    if (len == 1)
        std::putc(text[0], coutstr);
    else
        std::fwrite(text, 1, len, coutstr);
    if (coutstr != stdout) unflushed_writes = true;
}

// The default form of a number: integers of 32 bits as such, anything else
// with six significant digits. A number right after a number gets a blank.
size_t format_number(char *out, size_t size, double x, bool blank) {
    if (x > -2147483648.0 && x < 2147483647.0) {
        int i = static_cast<int>(x);
        if (i == x) {
            char digits[16];
            size_t n = 0;
            unsigned int u = i < 0 ? 0u - static_cast<unsigned int>(i) : static_cast<unsigned int>(i);
            do {
                digits[n++] = static_cast<char>('0' + u % 10);
                u /= 10;
            } while (u);
            size_t len = 0;
            if (blank) out[len++] = ' ';
            if (i < 0) out[len++] = '-';
            while (n) out[len++] = digits[--n];
            out[len] = '\0';
            return len;
        }
    }
    int len = std::snprintf(out, size, "%s%g", blank ? " " : "", x);
    return len < 0 ? 0 : static_cast<size_t>(len);
}

void print_formatted(int kind) {
    qstring *sep = kind == 'U' ? qs_ref(pop(stSTRING)->str) : nullptr;
    qstring *format = qs_ref(pop(stSTRING)->str);
    double x = pop(stNUMBER)->value;
    if (!myformat(string, x, format->text, sep ? sep->text : nullptr)) {
        std::snprintf(string, STRING_SIZE, "'%s' is not a valid format", format->text);
        error(ERROR, string);
    } else {
        if (last == 'd') emit(" ", 1);
        emit(string, std::strlen(string));
    }
    qs_unref(format);
    qs_unref(sep);
}

void print_newline() {
    if (curinized && coutstr == stdout) {
        prompted = 1;
        curses_newline();
        return;
    }
    emit("\n", 1);
}

}  // namespace

// ---------------------------------------------------------------- creators

void create_print(int kind) {
    command *c = add_command(cmd::PRINT, nullptr);
    c->extra = kind;
}

void create_onestring(const char *text) {
    command *c = add_command(cmd::ONESTRING, nullptr);
    c->payload = my_strdup(text);
}

// ------------------------------------------------------------------ output

void write_current(const char *text, size_t len) {
    if (!checkstream()) return;
    emit(text, len);
}

void onestring(const char *text) { write_current(text, std::strlen(text)); }

void end_of_statement_output() {
    static int stdout_is_terminal = -1;
    if (coutstr != stdout || curinized) return;
    if (stdout_is_terminal < 0) stdout_is_terminal = isatty(fileno(stdout));
    if (stdout_is_terminal) std::fflush(stdout);
}

// ----------------------------------------------------------------- handlers

void print(command *cmd) {
    if (!checkstream()) return;
    const int kind = cmd->extra;
    switch (kind) {
    case 's': {
        qstring *s = pop(stSTRING)->str;
        emit(s->text, s->len);
        break;
    }
    case 'd': {
        char text[64];
        double x = pop(stNUMBER)->value;
        emit(text, format_number(text, sizeof text, x, last == 'd'));
        break;
    }
    case 'u':
    case 'U':
        print_formatted(kind);
        last = 'd';
        return;
    case 'n':
        print_newline();
        break;
    case 't':
        emit("\t", 1);
        break;
    default:
        break;
    }
    last = kind;
}

void onestring(command *cmd) { onestring(static_cast<const char *>(cmd->payload)); }
