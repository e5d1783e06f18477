// Reporting: the one function every message goes through (levels, prefixes,
// locations, counters and consequences), the dumps of subroutine calls and
// symbols, the display form of qualified names, the memory and text
// wrappers, and the ERROR statement.
#include "core.h"
#include "driver/driver.h"
#include "frontend/libraries.h"
#include "handlers.h"
#include "io/terminal.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

int infolevel = WARNING;
int errorlevel = DEBUG;
int debug_count = 0, note_count = 0, warning_count = 0, error_count = 0;
int lastline = -1;

namespace {

bool first_location = true;
// File of the last printed location: a message of the same line number in
// another file (a library and the main program) names its place again.
char lastfile[501] = "";

const char *const prefixes[] = {"---Fatal", "---Error", "---Info", "---Dump",
                                "---Warning", "---Note", "---Debug"};

void count(int level) {
    switch (level) {
    case ERROR: error_count++; break;
    case WARNING: warning_count++; break;
    case NOTE: note_count++; break;
    case DEBUG: debug_count++; break;
    default: break;
    }
}

// File name shown for a command's source (the main program when unknown).
const char *file_of(const libfile *lib) {
    if (lib && lib->path) return lib->path;
    return main_file_name ? main_file_name : "";
}

// Where a message is: while compiling the file being read and the lexer's
// line, while running the current command's file and line. False when there
// is no location.
bool location(const char **file, int *line) {
    if (program_state == 2) {
        *file = file_of(currlib);
        *line = yylineno;
        return true;
    }
    if (program_state == 3 && current && current->line > 0) {
        *file = file_of(current->source);
        *line = current->line;
        return true;
    }
    return false;
}

}  // namespace

namespace {
int fatal_status = 1;  // exit status of a fatal report
}  // namespace

[[noreturn]] void fatal_with_status(const char *message, int status) {
    fatal_status = status;
    error(FATAL, message);
    end_it();  // not reached: a fatal report ends the run
}

void error(int level, const char *message) {
    int line = -1;
    if (program_state == 2)
        line = yylineno;
    else if (program_state == 3 && current && current->line > 0)
        line = current->line;
    error_with_line(level, message, line);
}

void error_with_line(int level, const char *message, int line) {
    bool left_curses = false;
    if (infolevel >= level) {
        left_curses = leave_curses();
        std::fflush(stdout);  // program output written so far comes first on a terminal
        // The whole message goes out in one write (long texts are cut).
        static char out[STRING_SIZE + 700];
        int n = std::snprintf(out, 100, "%s", prefixes[level < 0 ? 0 : level > DEBUG ? DEBUG : level]);
        count(level);
        const char *file;
        int where;
        if (line >= 0 && location(&file, &where)) {
            if (first_location || where != lastline || std::strncmp(file, lastfile, 500) != 0)
                n += std::snprintf(out + n, 600, " in %.500s, line %d", file, where);
            first_location = false;
            lastline = where;
            std::snprintf(lastfile, sizeof lastfile, "%s", file);
        }
        n += std::snprintf(out + n, sizeof out - n - 1, ": %s", message);
        if (size_t(n) > sizeof out - 2) n = int(sizeof out - 2);
        out[n++] = '\n';
        std::fwrite(out, 1, size_t(n), stderr);
        if (program_state == 3 && level <= ERROR) dump_sub(1);
    }
    if (level < errorlevel) errorlevel = level;
    if (level <= ERROR) {
        // While compiling, later messages keep their locations; the run is
        // refused all the same (errorlevel).
        if (program_state != 2) program_state = 4;
        endreason = 1;
        exitcode = 1;
    }
    if (level == FATAL) {
        program_state = 4;
        exitcode = fatal_status;
        std::fputs("---Immediate exit to system, due to a fatal error.\n", stderr);
        end_it();
    }
    if (left_curses) reenter_curses();
}

// ------------------------------------------------------------------ dumps

namespace {

// A deep call chain is listed by its innermost and outermost calls; the
// ones between are counted in one line.
constexpr int DUMPED_AT_EACH_END = 10;

bool listed_call(const stackslot *s) {
    return s->type == stRETADDCALL && s->caller &&
           (s->caller->type == cmd::CALL || s->caller->type == cmd::QCALL);
}

void dump_call(const command *call) {
    const char *name = static_cast<const char *>(call->payload);
    if (!name) name = call->name ? call->name : "";
    const char *dot = std::strchr(name, '.');
    std::snprintf(string, STRING_SIZE, "sub %.300s() called in %.500s,%d", dot ? dot + 1 : name,
                  file_of(call->source), call->line);
    error(DUMP, string);
}

}  // namespace

void dump_sub(int flag) {
    if (!stackhead) return;
    int total = 0;
    for (stackslot *s = stackhead->next; s && s != stackroot; s = s->next)
        if (listed_call(s)) total++;
    if (flag == 0) error(DUMP, "Executing in:");
    int index = 0;
    for (stackslot *s = stackhead->next; s && s != stackroot; s = s->next) {
        if (!listed_call(s)) continue;
        if (index < DUMPED_AT_EACH_END || index >= total - DUMPED_AT_EACH_END) {
            dump_call(s->caller);
        } else if (index == DUMPED_AT_EACH_END) {
            std::snprintf(string, STRING_SIZE, "... %d more calls ...", total - 2 * DUMPED_AT_EACH_END);
            error(DUMP, string);
        }
        index++;
    }
    if (flag == 0) error(DUMP, "main program");
}

void dump_sym() {
    error(DUMP, "head of symbol stack");
    for (symlist *list = symhead; list; list = list->below) {
        string[0] = '\0';
        size_t used = 0;
        for (symbol *sym = list->first; sym; sym = sym->next) {
            const char *kind;
            switch (sym->type) {
            case SYM_STRING: kind = " STRING:"; break;
            case SYM_NUMBER: kind = " NUMBER:"; break;
            case SYM_FREE: kind = " FREE:"; break;
            case SYM_ARRAY: kind = " ARRAY:"; break;
            default:
                // An unknown kind starts the line afresh.
                used = 0;
                kind = " UNKNOWN:";
                break;
            }
            int n = std::snprintf(string + used, STRING_SIZE - used, "%s%s", kind, sym->name ? sym->name : "");
            if (n > 0) used += size_t(n);
            if (used >= STRING_SIZE - 1) used = STRING_SIZE - 1;
        }
        error(DUMP, string);
    }
    error(DUMP, "root of symbol stack");
}

// ------------------------------------------------------------ names, memory

const char *strip(const char *name) {
    static char buffer[300];
    if (!name) return "";
    if (infolevel >= DEBUG) return name;
    const char *dot = std::strchr(name, '.');
    const char *from = dot ? dot + 1 : name;
    size_t len = std::strcspn(from, "@");
    if (len >= sizeof buffer) len = sizeof buffer - 1;
    std::memcpy(buffer, from, len);
    buffer[len] = '\0';
    return buffer;
}

void *my_malloc(size_t size) {
    void *block = std::malloc(size + 4);
    if (!block) {
        std::snprintf(string, STRING_SIZE, "Can't malloc %zu bytes of memory", size);
        error(FATAL, string);
    }
    return block;
}

void my_free(void *block) { std::free(block); }

char *my_strdup(const char *text) {
    if (!text) text = "";
    size_t len = std::strlen(text);
    char *copy = static_cast<char *>(my_malloc(len + 1));
    std::memcpy(copy, text, len + 1);
    return copy;
}

char *my_strndup(const char *text, size_t n) {
    char *copy = static_cast<char *>(my_malloc(n + 1));
    size_t len = text ? strnlen(text, n) : 0;
    if (len) std::memcpy(copy, text, len);
    copy[len] = '\0';
    return copy;
}

const char *my_strerror(int number) { return std::strerror(number); }

// ------------------------------------------------------------ ERROR statement

void do_error(command *cmd) {
    // Inside a subroutine the message points at the line that called it.
    for (stackslot *s = stackhead->next; s && s != stackroot; s = s->next) {
        if (s->type == stRETADDCALL && s->caller) {
            cmd->line = s->caller->line;
            cmd->source = s->caller->source;
            break;
        }
    }
    stackslot *text = pop(stSTRING);
    error(ERROR, text->str ? text->str->text : "");
}
