// Temporary stand-ins for what the driver calls in areas not built yet (the
// GUI side), until their real definitions land (those win
// at link time).
#include "core.h"
#include "handlers.h"

#include <cstdio>

#define WEAK __attribute__((weak))

namespace {
void not_yet(const char *what) {
    std::snprintf(string, STRING_SIZE, "GUI statement '%s' is not available yet", what);
    error(ERROR, string);
}
}  // namespace

WEAK void openwin(command *, QorInterface *) { not_yet("openwin"); }
WEAK void closewin(command *, QorInterface *) { not_yet("closewin"); }

// The GUI side's count of open windows.
WEAK int winopened = 0;

