// Fused numeric code: once a stretch of numeric commands has run a few
// times, the stretch from its first command on (constants, variables,
// arithmetic, comparisons, functions of numbers, numeric array elements,
// assignments, decisions, FOR steps, SWITCH over numbers, jumps between
// them and loops back,
// calls of SUBs and their returns of numbers, which go on in the SUB's
// fused code and in the fused code after the call) is done as one, by a small
// loop over compact operations with the numbers in a local array instead of
// the value stack. Whatever the operations cannot do (a command of another
// kind, a division by zero, an index out of range, anything to report)
// hands back to the execution loop exactly where the commands would be:
// the numbers computed so far go onto the value stack and `current` is the
// command before the one to run next. Never while commands are traced.
#pragma once

#include "core.h"
#include "runtime/tiers.h"

// The marker of a command that starts no fused code.
extern fused_run not_fusable;

// For the execution loop at a command that may start fused code: runs it
// (building it on the third visit) and returns true, or returns false with
// nothing done, and the command runs as usual.
bool run_fused(command *start);

// The number of operations of the fused code built at c; 0 when none is.
int fused_operations(const command *c);

inline bool fused(command *c) { return c->fused != &not_fusable && speedups_on() && run_fused(c); }
