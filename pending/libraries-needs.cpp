// Temporary stand-ins for what the libraries area needs from the lexer and
// the grammar before they provide it; their real definitions win.
#include <cstdio>

#include "core.h"

__attribute__((weak)) int include_stack_ptr = 0;
__attribute__((weak)) char *current_function = nullptr;
__attribute__((weak)) void push_library_buffer(FILE *) { error(ERROR, "library import not yet available"); }
