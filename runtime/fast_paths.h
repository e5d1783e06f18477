// Inline fast paths for the handlers that run most often: numbers pushed
// into a recycled slot of the value stack, popped or changed in place on
// top; and a condition handed straight to the DECIDE after it. Whatever a
// fast path cannot take (a slot that still owns a text, no spare slot, the
// wrong kind, an empty stack) goes to push() and pop(), which do the full
// work and report.
#pragma once

#include "core.h"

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

// The number on top of the stack, to be changed in place; NULL when the top
// is not a number (the caller then takes the slow way, which reports).
inline stackslot *top_num() {
    if (stackhead == stackroot) return nullptr;
    stackslot *s = stackhead->next;
    return s->type == stNUMBER ? s : nullptr;
}

// For a command that computes a condition: when the next command is DECIDE,
// does what DECIDE and a resolved GOTO after it would do with the condition,
// without the condition passing through the stack, and returns true. The
// caller pushes the condition itself when this returns false: the next
// command is something else, or commands are traced (every one is shown).
inline bool decided(bool truth) {
    command *decide = current->next;
    if (decide->type != cmd::DECIDE || infolevel >= DEBUG) return false;
    command *skipped = decide->next;
    if (skipped == cmdhead) return false;
    if (truth)
        current = skipped;  // the loop goes on after the skipped command
    else
        current = skipped->type == cmd::QGOTO ? skipped->jump_cache : decide;
    return true;
}
