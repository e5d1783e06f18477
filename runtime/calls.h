// SUB calls done in one step (calls.cpp): what the jumps, the symbol
// lists and fused code ask of them.
#pragma once

#include "core.h"

#include <cstdint>

struct symlist;
struct symbol;

// FUNCTION_OR_ARRAY commands that have become calls so far (a SUB's list of
// caches to clear is made again after one).
extern unsigned calls_resolved;

// For a resolved CALL (QCALL, not while traced) of a SUB whose entry is
// plain (number and string parameters only): when the arguments on the
// stack are what its parameters want and the call is not one too deep,
// does all the call and the entry would do (return address, list,
// numparams, parameters) in one step and leaves current at the entry's last
// command. False, with nothing done, otherwise: the ordinary commands then
// run and report. The call keeps what it learns of the SUB in its
// symbol_cache.
bool call_ahead(command *call);

// The fast paths of the dispatch (fast_paths.h), for the speed-ups alone.
// A resolved CALL: the call and the entry in one step (call_ahead), else
// the call and at once the entry of the SUB as below.
void call_entered(command *call);
// PUSHSYMLIST: the entry in one step when the arguments fit, else the plain
// entry and then what the entry's commands would do with the arguments.
void sub_entered(command *pushsymlist);
// The exit CLEARREFS of a SUB: the exit of a call made in one step, or the
// exit commands done at once where they qualify; the body's caches go.
void sub_left(command *clearrefs);

// For fused code, which keeps numbers (and texts, as their pointers) in an
// array of its own. Whether a resolved call's SUB has a plain entry that
// takes these `count` arguments, those set in `texts` (bit i for argument
// i + 1) texts and the others numbers (then learnt).
bool takes_arguments(command *call, int count, uint32_t texts);
// enter_with_values makes such a call (call_frames.h).
// Whether a CLEARREFS is the exit of a SUB returning a number given.
bool exits_with_number(command *exit);
// After the exit of such a call (returned, call_frames.h), with the number
// it returns in hand: gives it to what follows the call as RET_FROM_FUN
// would, unless fused code after the call takes it.
void hand_on_result(double value);

// For popsymlist, at a list of a call made in one step: untraced, the whole
// release (leave_call); traced, the home records give up their values and
// are reported (adding their number to *count), and the call they were
// taken from gets its own back (leave_home, which returns the records the
// list owns after them). leave_slow_call notes the end of a call of such a
// SUB made by the ordinary entry.
void leave_call(symlist *list);
symbol *leave_home(symlist *list, int *count);
void leave_slow_call(symlist *list);
