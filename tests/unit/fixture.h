// The runtime state unit tests stand on, made once per test executable: the
// message buffers, the value stack with its root entry, the global symbol
// list and the command list. reset_unit_runtime() empties what a test leaves.
#pragma once

#include <cstdlib>

#include "core.h"
#include "driver/driver.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/tiers.h"

inline void reset_unit_runtime() {
    static bool made = false;
    if (!made) {
        made = true;
        if (!string) string = static_cast<char *>(std::calloc(STRING_SIZE, 1));
        if (!errorstring) errorstring = static_cast<char *>(std::calloc(STRING_SIZE, 1));
        if (!stackroot) {
            stackhead = static_cast<stackslot *>(std::calloc(1, sizeof(stackslot)));
            stackhead->type = stFREE;
            stackroot = push();
            stackroot->type = stROOT;
        }
        if (!symroot) pushsymlist();
        if (!cmdroot) init_command_list();
    }
    current = nullptr;  // a test may have pointed it at a command of its own stack
    while (symhead != symroot) popsymlist();
    while (stackhead->next != stackroot) pop(stANY);
    change_infolevel(WARNING);
}
