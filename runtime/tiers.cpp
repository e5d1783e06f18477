// The switch of the speed-ups (tiers.h): off while traced or when the
// environment says so.
#include "runtime/tiers.h"

#include "common/report.h"
#include "runtime/shapes.h"

#include <cstdlib>
#include <cstring>

bool speedups = true;

namespace {
bool switched_off = false;  // QOR_SPEEDUPS=off
}

void change_infolevel(int level) {
    infolevel = level;
    speedups = !switched_off && infolevel < DEBUG;
}

void read_speedups_switch() {
    const char *value = std::getenv("QOR_SPEEDUPS");
    switched_off = value && std::strcmp(value, "off") == 0;
    checking_shapes = value && std::strcmp(value, "check") == 0;
    change_infolevel(infolevel);
}
