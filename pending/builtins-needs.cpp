// Stand-ins for what the GUI side provides to the built-in functions until
// the GUI is built in: GUI function codes and desktop peek keys report that
// they are not available yet.
#include "builtins/builtins.h"

#include <cstdio>

__attribute__((weak)) void gui_function(command *cmd, QorInterface *, stackslot *const *) {
    std::snprintf(string, STRING_SIZE, "GUI function (code %d) not yet available", cmd->operand);
    error(ERROR, string);
}

__attribute__((weak)) double gui_peek(const char *key) {
    std::snprintf(string, STRING_SIZE, "peek(\"%s\") not yet available", key);
    error(ERROR, string);
    return 0;
}

// Without the desktop side no file is ever handed over.
__attribute__((weak)) qstring *gui_refs_received() { return qs_empty(); }
