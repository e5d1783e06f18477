// INPUT and LINE INPUT: terminal lines and stream characters, splitting a
// reply into items, converting them, and the "?" prompt between targets.
#include "core.h"
#include "handlers.h"
#include "io/io.h"
#include "io/terminal.h"
#include "runtime/stack.h"
#include "runtime/fast_paths.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

int prompted = 0;
int read_controls = 0;

namespace {

char linebuffer[STRING_SIZE];  // the current line of terminal input
char *currchar = nullptr;      // next character to deliver from linebuffer
char buffer[STRING_SIZE];      // the item being read

bool line_used_up() { return !currchar || !*currchar; }

// Control characters are dropped from input unless the program asked for them.
// Printable ASCII, the most common case by far, is decided without a call.
inline bool skipped(int c) {
    if (c >= 32 && c < 127) return false;
    return c != 0 && c != EOF && c != ' ' && c != '\t' && c != '\n' && !read_controls &&
           std::iscntrl(c);
}

int next_line_char() {
    int c = static_cast<unsigned char>(*currchar);
    if (c) currchar++;
    return c;
}

int terminal_char() {
    if (line_used_up()) readline();
    int c = next_line_char();
    while (skipped(c)) c = next_line_char();
    return c;
}

int stream_char() {
    int c = read_byte(cinstr);
    while (skipped(c)) c = read_byte(cinstr);
    return c;
}

// onechar() for a stream the caller has checked: an item is read with one
// check of the stream rather than one per character.
inline int checked_char() {
    int c;
    if (cinstr == stdin)
        c = terminal_char();
    else if (cinstr)
        c = stream_char();
    else
        c = EOF;
    return c == '\n' || c == EOF ? 0 : c;
}

bool blank(int c) { return c == ' ' || c == '\t'; }

// LINE INPUT from a file: the characters up to the end of the line (a
// newline, a NUL byte or the end of the file), dropped control characters
// not counted, at most `room` of them; a character beyond that stays for the
// next read. What the loop over checked_char() reads, in one tight loop.
size_t read_file_line(FILE *f, char *out, size_t room) {
    size_t n = 0;
    int c;
    while (n < room) {
        c = read_byte(f);
        if (static_cast<unsigned>(c - 32) < 95u) {  // printable ASCII
            out[n++] = static_cast<char>(c);
            continue;
        }
        if (c == '\n' || c == EOF || c == 0) return n;
        if (!skipped(c)) out[n++] = static_cast<char>(c);
    }
    do c = read_byte(f);
    while (skipped(c));
    if (c != '\n' && c != EOF && c != 0) std::ungetc(c, f);
    return n;
}

}  // namespace

// ------------------------------------------------------------ characters

int read_byte(FILE *f) {
    int c = getc_unlocked(f);  // only the interpreter thread reads streams
    if (c == EOF && unflushed_writes) {
        flush_all_streams();
        std::clearerr(f);
        c = std::getc(f);
    }
    return c;
}

void readline() {
    if (!checkstream()) return;
    linebuffer[0] = '\0';
    if (curinized && cinstr == stdin) {
        curses_readline(linebuffer, static_cast<int>(sizeof linebuffer));
    } else if (cinstr) {
        if (cinstr == stdin) std::fflush(stdout);
        if (!std::fgets(linebuffer, static_cast<int>(sizeof linebuffer), cinstr)) linebuffer[0] = '\0';
    }
    currchar = linebuffer;
    prompted = 0;
}

int onechar() {
    if (!checkstream()) return 0;
    return checked_char();
}

void backchar(int c) {
    if (cinstr == stdin) {
        if (currchar && currchar > linebuffer) currchar--;
    } else if (cinstr) {
        std::ungetc(c, cinstr);
    }
}

int terminal_getbyte() {
    if (!line_used_up()) return static_cast<unsigned char>(*currchar++);
    std::fflush(stdout);
    return std::getc(stdin);
}

int terminal_at_end() {
    if (!line_used_up()) return 0;
    std::fflush(stdout);
    int c = std::getc(stdin);
    if (c == EOF) return 1;
    std::ungetc(c, stdin);
    return 0;
}

double terminal_input_offset() {
    off_t offset = ftello(stdin);
    if (offset < 0) return 0;
    if (!line_used_up()) offset -= static_cast<off_t>(std::strlen(currchar));
    return static_cast<double>(offset);
}

// --------------------------------------------------------------- creators

void create_myread(int type, int line) {
    command *c = add_command(cmd::READ, nullptr);
    c->item_kind() = type;
    c->operand = line;
}

// --------------------------------------------------------------- handlers

namespace {
// What a read from a refused stream yields (the refusal is reported).
void push_empty_item(command *cmd) {
    if (cmd->item_kind() == 's')
        push_string(qs_empty());
    else
        push_number(0);
}
}  // namespace

namespace {

// A text read for the string variable of a resolved POPSTRSYM: it goes
// there at once, into the variable's own text when nobody else holds that
// and its size fits.
void assign_read_text(command *store, const char *text, size_t len) {
    qstring **variable = store->text_variable();
    qstring *old = *variable;
    // A text much larger than needed is not kept alive for short lines.
    if (old && old->refs == 1 && old->cap < len + 4096) {
        if (len > old->cap) old = qs_reserve(old, len);
        std::memcpy(old->text, text, len);
        old->text[len] = '\0';
        old->len = len;
        *variable = old;
    } else {
        *variable = qs_make(text, len);
        qs_unref(old);
    }
}

// Reads the item of a READ into `buffer`: its length, or -1 when the
// stream is refused (reported). Inlined in both its users, which run for
// every line read.
[[gnu::always_inline]] inline long read_item(command *cmd) {
    const bool whole_line = cmd->operand != 0;
    size_t n = 0;
    int c = 0;
    bool at_line_end = false;

    // The current stream stays the same for the whole item: one check, the
    // usual case of a file open for reading decided here.
    bool readable = currstr > 0 && currstr < STREAM_SLOTS && (stream_modes[currstr] & 1);
    if (!readable && !checkstream()) return -1;
    if (whole_line && cinstr && cinstr != stdin) {
        n = read_file_line(cinstr, buffer, sizeof buffer - 1);
        at_line_end = true;
    } else if (!whole_line) {
        do c = checked_char();
        while (blank(c));
        if (c == 0) at_line_end = true;
        else backchar(c);
    }
    if (!at_line_end) {
        for (;;) {
            c = checked_char();
            if (c == 0) {
                at_line_end = true;
                break;
            }
            if (!whole_line && blank(c)) {
                backchar(c);
                break;
            }
            if (n == sizeof buffer - 1) {
                backchar(c);
                break;
            }
            buffer[n++] = static_cast<char>(c);
        }
        if (!whole_line && !at_line_end) {
            do c = checked_char();
            while (blank(c));
            if (c != 0) backchar(c);
        }
    }
    buffer[n] = '\0';
    return long(n);
}

}  // namespace

void myread(command *cmd) {
    long n = read_item(cmd);
    if (n < 0) {
        push_empty_item(cmd);
        return;
    }
    if (cmd->item_kind() == 's') {
        push_text(buffer, size_t(n));
        return;
    }
    double value = 0;
    if (n) {
        char *end = nullptr;
        value = std::strtod(buffer, &end);
        if (end == buffer) value = 0;
    }
    push_number(value);
}

void read_assigned(command *cmd) {
    long n = read_item(cmd);
    if (n < 0) {
        push_empty_item(cmd);
        return;
    }
    command *store = cmd->next;
    assign_read_text(store, buffer, size_t(n));
    current = store;
    // The last target: the statement's stream pop follows.
    command *end = store->next;
    if (end->type == cmd::cPOPSTREAM) {
        current = end;
        pop_switch(end);
    }
}

void chkprompt(command *) {
    if (cinstr == stdin && line_used_up() && !prompted) onestring("?");
}
