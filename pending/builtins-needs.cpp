// Stand-in for what the GUI side provides to the built-in functions until
// it is built in: the desktop peek keys report that they are not available
// yet.
#include "builtins/builtins.h"

#include <cstdio>

__attribute__((weak)) double gui_peek(const char *key) {
    std::snprintf(string, STRING_SIZE, "peek(\"%s\") not yet available", key);
    error(ERROR, string);
    return 0;
}
