// The value stack: push and pop with their kind checks, the push helpers
// every handler uses, the debug trace line, and the creators of the
// commands that push constants, with the generated jump labels the parser
// keeps on the stack while compiling nested statements.
#pragma once

#include "core.h"

// ------------------------------------------------------------ operations

extern stackslot *stackroot, *stackhead;

stackslot *push();
stackslot *pop(int expected);
void swap();
void duplicate();
void stackdesc(int kind, char *out);
void pushname(const char *text);
void std_diag(const char *action, int kind, const char *name);

// Push helpers used by every handler.
void push_number(double value);
void push_string(qstring *s);                     // takes over the reference
void push_text(const char *text, size_t len);     // copies the text

// ------------------------------------------------------ compile time

extern int labelcount;  // counter of generated label names "***%d"

void create_pushdbl(double value);              // PUSHDBL with the number in `value`
void create_pushstr(const char *text);          // PUSHSTR; the command owns a qstring copy
void create_pushstr_len(const char *text, size_t len);  // the same for counted text

// Generated jump targets of nested statements (names "***%d").
void pushlabel();   // GOTO to a new name; pushes a label entry with it
void poplabel();    // LABEL with the name of the popped label entry
void pushgoto();    // LABEL with a new name; pushes a goto entry with it
void popgoto();     // GOTO to the name of the popped goto entry
void storelabel();  // pushes a label entry with a new name, emits nothing
void matchgoto();   // GOTO to the name of the top entry, which stays

// Pops one entry of any kind (POP) and pushes a free entry (PUSHFREE).
void popany();
void pushfree();
