// The contract between the code generator and the speed-ups that recognise
// what it emits. The generator marks the first command of each sequence a
// speed-up stands in for (`command::emitted`); a recogniser acts only on a
// marked command, and its layout function below describes the sequence it
// expects there. With QOR_SPEEDUPS=check a run verifies every mark against
// its layout after compiling (a mismatch is an error) and lists the fused
// code it built at the end, so a change of the generator that a recogniser
// no longer matches fails the tests that run their programs that way.
#pragma once

#include "core.h"

enum emitted_shape {
    shNONE = 0,
    shFOR_STEP,   // PUSHDBLSYM v, FORINCREMENT, POPDBLSYM v, PUSHDBLSYM v, FORCHECK, DECIDE (for_setup)
    shSUB_ENTRY,  // PUSHSYMLIST, CLEARREFS, NUMPARAM, per parameter REQUIRE and MAKELOCAL,
                  // POPDBLSYM / POPSTRSYM or ARRAYLINK, then REQUIRE free, POP (create_sub_name)
    shSUB_EXIT,   // CLEARREFS, POPSYMLIST, RETVAL, RET_FROM_FUN (create_sub_exit)
    shELEMENT,    // PUSHFREE, a plain subscript, then an element read, or a plain value and an
                  // element write of a number (mark_element_access)
};

bool for_step_layout(const command *load);         // loops.cpp
bool sub_entry_layout(const command *pushsymlist);  // calls.cpp
bool sub_exit_layout(const command *clearrefs);     // calls.cpp
bool element_access_layout(const command *pushfree);  // fast_paths.cpp

// For the generator, after emitting an element read (FUNCTION_OR_ARRAY, or
// DOARRAY mode 0) or a write of a number (DOARRAY mode 1): marks the
// PUSHFREE that starts it when the access is of the element layout.
void mark_element_access(command *access);

// QOR_SPEEDUPS=check: set at start-up by read_speedups_switch.
extern bool checking_shapes;

// Reports every marked command of the program whose layout does not match.
void check_shapes();
// Lists the element accesses marked (those still of the element layout
// after the run) and the fused code built, by the line of their first
// command, on standard error.
void list_fused_code();
