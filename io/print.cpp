// PRINT: how an item becomes text and where the text goes. The items of a
// statement collect in the handle's buffer, which is written out when the
// statement ends: files and pipes see every PRINT at once, with one write.
#include "builtins/builtins.h"
#include "common/globals.h"
#include "core.h"
#include "handlers.h"
#include "io/io.h"
#include "io/terminal.h"
#include "runtime/fast_paths.h"
#include "runtime/stack.h"

#include <cstring>

int last = 'n';
bool unflushed_writes = false;

namespace {

bool terminal_is_current() { return currstr == TERMINAL_STREAM || currstr == -TERMINAL_STREAM; }

// Writes to the current stream, which the caller has checked. Files are
// written by the interpreter thread alone, so their bytes go into the buffer
// without taking the handle's lock; standard output keeps its lock (the GUI
// side writes there too).
void emit(const char *text, size_t len) {
    prompted = 1;
    if (curinized && terminal_is_current()) {
        curses_write(text, len);
        return;
    }
    FILE *out = coutstr;
    if (!out) return;
    if (out == stdout) {
        if (len == 1)
            std::putc(text[0], out);
        else
            std::fwrite(text, 1, len, out);
        return;
    }
    if (len <= 16) {
        for (size_t i = 0; i < len; i++) putc_unlocked(text[i], out);
    } else {
        fwrite_unlocked(text, 1, len, out);
    }
    unflushed_writes = true;
}

// The usual cases of checkstream() passing for PRINT: the terminal, or a
// stream open for writing.
inline bool printable_stream() {
    int m = -currstr;
    return m == TERMINAL_STREAM || currstr == TERMINAL_STREAM ||
           (m >= 0 && m < STREAM_SLOTS && (stream_modes[m] & 2));
}

// checkstream() for PRINT, which reports when the stream cannot be used.
inline bool can_print() { return printable_stream() || checkstream() != 0; }

// Pops the item of a PRINT; the wrong kind is reported by pop().
inline stackslot *pop_item(int kind) {
    stackslot *head = stackhead;
    if (head != stackroot && head->next->type == kind) {
        stackhead = head->next;
        return stackhead;
    }
    return pop(kind);
}

// The default form of a number: integers of 32 bits as such, anything else
// with six significant digits. A number right after a number gets a blank.
// The text is written into buf; returns where it starts there.
constexpr size_t NUMBER_TEXT = 64;
const char *number_text(char (&buf)[NUMBER_TEXT], double x, bool blank, size_t *len) {
    if (x > -2147483648.0 && x < 2147483647.0) {
        int i = static_cast<int>(x);
        if (i == x) {
            // Digits from the end of the buffer backwards, two at a time.
            static const char pairs[] =
                "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
                "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
            char *end = buf + NUMBER_TEXT;
            char *p = end;
            unsigned int u = i < 0 ? 0u - static_cast<unsigned int>(i) : static_cast<unsigned int>(i);
            while (u >= 100) {
                unsigned int r = u % 100;
                u /= 100;
                p -= 2;
                p[0] = pairs[2 * r];
                p[1] = pairs[2 * r + 1];
            }
            if (u >= 10) {
                p -= 2;
                p[0] = pairs[2 * u];
                p[1] = pairs[2 * u + 1];
            } else {
                *--p = static_cast<char>('0' + u);
            }
            if (i < 0) *--p = '-';
            if (blank) *--p = ' ';
            *len = static_cast<size_t>(end - p);
            return p;
        }
    }
    int n = std::snprintf(buf, NUMBER_TEXT, "%s%g", blank ? " " : "", x);
    *len = n < 0 ? 0 : static_cast<size_t>(n);
    return buf;
}

void print_number(double x) {
    char buf[NUMBER_TEXT];
    size_t len;
    const char *text = number_text(buf, x, last == 'd', &len);
    emit(text, len);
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
    c->item_kind() = kind;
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
    FILE *out = coutstr;
    if (!out || (out == stdout && curinized)) return;
    if (!output_buffered(out)) return;
    if (out == stdout) {
        std::fflush(stdout);  // locked: the GUI side writes there too
    } else {
        fflush_unlocked(out);  // a failed write stays in the handle's error flag
    }
}

// ----------------------------------------------------------------- handlers

void print(command *cmd) {
    if (!can_print()) return;
    const int kind = cmd->item_kind();
    switch (kind) {
    case 's': {
        qstring *s = pop_item(stSTRING)->str;
        emit(s->text, s->len);
        break;
    }
    case 'd':
        print_number(pop_item(stNUMBER)->value);
        break;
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

// ---------------------------------------------- the rest of a statement

namespace {

// The text or number a PUSHSTR, a resolved PUSHSTRSYM, a PUSHDBL or a
// resolved PUSHDBLSYM pushes, for the PRINT of that kind right after it.
// False for any other pair.
bool plain_item(command *c, command *p, const qstring **text, double *x) {
    if (p->type != cmd::PRINT) return false;
    switch (c->type) {
    case cmd::PUSHSTR:
        if (p->item_kind() != 's') return false;
        *text = static_cast<const qstring *>(c->payload);
        return true;
    case cmd::PUSHSTRSYM: {
        if (p->item_kind() != 's' || !c->symbol_cache) return false;
        const qstring *s = *c->text_variable();
        static const qstring *empty = qs_empty();
        *text = s ? s : empty;
        return true;
    }
    case cmd::PUSHDBL:
        if (p->item_kind() != 'd') return false;
        *x = c->value;
        *text = nullptr;
        return true;
    case cmd::PUSHDBLSYM:
        if (p->item_kind() != 'd' || !c->symbol_cache) return false;
        *x = *c->number_variable();
        *text = nullptr;
        return true;
    default:
        return false;
    }
}

}  // namespace

void print_followed(command *cmd) {
    print(cmd);
    if (endreason == 0) print_rest();
}

void print_rest() {
    if (!printable_stream()) return;
    while (endreason == 0) {
        command *c = current->next;
        const qstring *text = nullptr;
        double x = 0;
        if (plain_item(c, c->next, &text, &x)) {
            current = c->next;
            if (text) {
                emit(text->text, text->len);
                last = 's';
            } else {
                print_number(x);
                last = 'd';
            }
            continue;
        }
        switch (c->type) {
        case cmd::PRINT:
            if (c->item_kind() == 'n')
                print_newline();
            else if (c->item_kind() == 't')
                emit("\t", 1);
            else
                return;
            last = c->item_kind();
            current = c;
            break;
        case cmd::COLOUR:  // the reset at the end of every PRINT statement
            if (c->operand != 0) return;
            current = c;
            colour(c);
            break;
        case cmd::cPOPSTREAM:
            current = c;
            pop_switch(c);
            return;
        default:
            return;
        }
    }
}
