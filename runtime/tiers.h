// The execution tiers and the one switch between them. Every command kind
// has a plain handler that does exactly its command. Above them, the
// speed-ups do the work of several commands at once where that gives the
// same result: fast paths that look ahead from a command (fast_paths.h),
// SUB calls whose entry and exit take one step (calls.h), fused numeric
// code (fusion.h) and jumps resolved past the markers at their target.
// speedups_on() is the one question each of them asks. The speed-ups are
// off while commands are traced (info level debug, from the command line
// or a poke, so that every command is shown) and for a whole run when the
// environment variable QOR_SPEEDUPS is "off" (for developers: to read or
// compare the plain tier; the tests run the program set both ways).
// QOR_SPEEDUPS=check keeps them on and checks the generator's marks
// against the recognisers (shapes.h).
#pragma once

extern bool speedups;

inline bool speedups_on() { return speedups; }

// Sets the info level, and the switch with it.
void change_infolevel(int level);

// Reads QOR_SPEEDUPS; called once at start-up, before any level is set.
void read_speedups_switch();
