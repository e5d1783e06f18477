// Stand-in for the GUI side's function routing until the GUI is built in:
// every GUI function code reports that it is not available yet.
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
