// Placeholder definitions so the skeleton links; the driver replaces them.
#include "core.h"
char *string;
void error(int, const char *) {}
