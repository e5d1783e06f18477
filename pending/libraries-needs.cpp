// Temporary stand-ins for what the libraries area needs from the grammar
// before it provides it; the real definitions win.
#include "core.h"

__attribute__((weak)) char *current_function = nullptr;
