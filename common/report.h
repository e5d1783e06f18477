// Reporting, shared by every layer: the reporting levels and their counters,
// the one function every message goes through, the scratch buffer messages
// are formatted in, and the checked memory wrappers.
#pragma once

#include <cstddef>
#include <cstdio>

// Reporting levels, most severe first; `infolevel` and `errorlevel` hold them.
enum level { FATAL = 0, ERROR = 1, INFO = 2, DUMP = 3, WARNING = 4, NOTE = 5, DEBUG = 6 };

extern int infolevel;   // the level up to which messages are shown
extern int errorlevel;  // the most severe level reported so far
extern int debug_count, note_count, warning_count, error_count;

extern char *string;       // STRING_SIZE-byte scratch buffer for messages
extern char *errorstring;  // text of the last stream failure
extern int errorcode;

constexpr size_t STRING_SIZE = 10000;

void error(int level, const char *message);
void error_with_line(int level, const char *message, int line);
// A fatal report after which the process ends with `status` instead of 1
// (the lexer's failures end with 2).
[[noreturn]] void fatal_with_status(const char *message, int status);
[[noreturn]] void end_it();
// Reports a pending signal at level fatal (does not return). Called by the
// execution loop when pending_signal is set.
[[noreturn]] void report_pending_signal();
void dump_sub(int flag);
void dump_sym();
const char *strip(const char *name);  // a qualified name without its library prefix
void *my_malloc(size_t size);
void my_free(void *block);
char *my_strdup(const char *text);
char *my_strndup(const char *text, size_t n);
const char *my_strerror(int number);
