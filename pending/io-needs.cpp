// Temporary stand-ins for what PRINT needs from the terminal and the number
// formatting, until their owners' definitions land (theirs win at link time).
#include "core.h"
#include "io/terminal.h"

#include <cstdio>

namespace {
void not_yet(const char *what) {
    std::snprintf(string, STRING_SIZE, "%s is not yet available", what);
    error(ERROR, string);
}
}  // namespace

__attribute__((weak)) int curinized = 0;

__attribute__((weak)) void curses_write(const char *, size_t) { not_yet("the curses screen"); }
__attribute__((weak)) void curses_newline() { not_yet("the curses screen"); }
__attribute__((weak)) void curses_readline(char *buffer, int) {
    buffer[0] = '\0';
    not_yet("the curses screen");
}

__attribute__((weak)) int myformat(char *dest, double, const char *, const char *) {
    dest[0] = '\0';
    not_yet("print using");
    return 1;
}
