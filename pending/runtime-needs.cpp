// Temporary stand-ins for what the symbol and jump routines need from the
// grammar and the lexer before they provide it; their real definitions win.
#include "core.h"

#include <cstddef>

#define WEAK __attribute__((weak))

WEAK int missing_endif = 0, missing_endif_line = 0, missing_next = 0, missing_next_line = 0;
WEAK int missing_wend = 0, missing_wend_line = 0, missing_until = 0, missing_until_line = 0;
WEAK int missing_loop = 0, missing_loop_line = 0;

WEAK void open_string(const char *, size_t) { error(ERROR, "compiling at run time is not yet available"); }
