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

// Inline forms for the handlers that run most often. Whatever they cannot
// take (a slot that still owns a text, no spare slot, the wrong kind, an
// empty stack) goes the ordinary way through push() and pop(), which do the
// full work and report.

// Pops a number; the wrong kind is reported by pop() as usual.
inline double pop_num() {
    stackslot *head = stackhead;
    if (head != stackroot) {
        stackslot *s = head->next;
        if (s->type == stNUMBER) {
            stackhead = s;
            return s->value;
        }
    }
    return pop(stNUMBER)->value;
}

// Pushes a number. A slot that owns nothing (str and payload clear) needs no
// release, and one with a spare slot above it needs no allocation.
inline void push_num(double value) {
    stackslot *s = stackhead;
    if (s->prev && !s->str && !s->payload) {
        stackhead = s->prev;
        s->type = stNUMBER;
        s->value = value;
        return;
    }
    push_number(value);
}

// Pushes an entry of a kind that owns nothing (a free entry, a SWITCH
// mark, a return address), in a spare slot that owns nothing as push()
// would give it.
inline stackslot *push_bare(int kind) {
    stackslot *s = stackhead;
    if (s->prev && !s->str && !s->payload)
        stackhead = s->prev;
    else
        s = push();
    s->type = kind;
    return s;
}

// Pushes the return address of a GOSUB or a call (kind stRETADD or
// stRETADDCALL) naming `caller`.
inline void push_return_address(int kind, command *caller) { push_bare(kind)->caller = caller; }

// Pops the free entry that starts an argument list.
inline void pop_free() {
    if (stackhead != stackroot && stackhead->next->type == stFREE)
        stackhead = stackhead->next;
    else
        pop(stFREE);
}

// The number on top of the stack, to be changed in place; NULL when the top
// is not a number (the caller then takes the slow way, which reports).
inline stackslot *top_num() {
    if (stackhead == stackroot) return nullptr;
    stackslot *s = stackhead->next;
    return s->type == stNUMBER ? s : nullptr;
}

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
