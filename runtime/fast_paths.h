// Inline fast paths for the handlers that run most often: numbers pushed
// into a recycled slot of the value stack, popped or changed in place on
// top; a condition handed straight to the DECIDE after it; a result handed
// straight to the variable it is assigned to; and a number pushed as the
// right operand of the arithmetic or comparison right after it, used at
// once. Whatever a fast path cannot take (a slot that still owns a text, no
// spare slot, the wrong kind, an empty stack, a command that is not the one
// expected, commands being traced) goes the ordinary way through push(),
// pop() and the next command's handler, which do the full work and report.
// The commands passed over this way would do exactly what is done here;
// only while commands are traced (info level debug) is each one executed.
#pragma once

#include "core.h"
#include "runtime/numeric.h"
#include "runtime/stack.h"
#include "runtime/tiers.h"


// The variable of a PUSHDBLSYM or POPDBLSYM, looked up and cached on first
// use; NULL when there is none.
double *variable_number(command *c);

// The number a PUSHDBL or a resolved PUSHDBLSYM pushes; false for others.
inline bool plain_number(command *c, double *value) {
    if (c->type == cmd::PUSHDBL) {
        *value = c->value;
        return true;
    }
    if (c->type == cmd::PUSHDBLSYM && c->symbol_cache) {
        *value = *static_cast<double *>(c->symbol_cache);
        return true;
    }
    return false;
}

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

// Pushes the return address of a GOSUB or a call (kind stRETADD or
// stRETADDCALL) naming `caller`, in a spare slot that owns nothing as
// push() would give it.
inline void push_return_address(int kind, command *caller) {
    stackslot *ret = stackhead;
    if (ret->prev && !ret->str && !ret->payload)
        stackhead = ret->prev;
    else
        ret = push();
    ret->type = kind;
    ret->caller = caller;
}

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

// For a command that computes a condition: when the next command is DECIDE,
// does what DECIDE and a resolved GOTO after it would do with the condition,
// without the condition passing through the stack, and returns true. The
// caller pushes the condition itself when this returns false: the next
// command is something else, or commands are traced (every one is shown).
inline bool decided(bool truth) {
    command *decide = current->next;
    if (decide->type != cmd::DECIDE || !speedups_on()) return false;
    command *skipped = decide->next;
    if (skipped == cmdhead) return false;
    if (truth)
        current = skipped;  // the loop goes on after the skipped command
    else
        current = skipped->type == cmd::QGOTO ? skipped->jump_cache : decide;
    return true;
}

// For a command that has just left a number on top of the stack: when the
// next command is a POPDBLSYM that has resolved its variable, the number
// goes there directly (the variable gets it, the stack loses it).
inline void assigned(stackslot *top) {
    command *store = current->next;
    if (store->type != cmd::POPDBLSYM || !speedups_on()) return;
    auto *variable = static_cast<double *>(store->symbol_cache);
    if (!variable) return;
    *variable = top->value;
    stackhead = top;
    current = store;
}

// Pushes `right` for PUSHDBL, PUSHDBLSYM and array reads. When the next
// command is an arithmetic operation or a comparison and the number below
// is a number, the operation is done at once: the left operand's slot takes
// the result (which may go on to a variable or a DECIDE), and `right` never
// lands on the stack. Before a DECIDE or a POPDBLSYM the number goes to it
// directly.
inline void push_operand(double right) {
    command *op = current->next;
    // Another operand follows, or the bounds of a FOR loop are complete.
    if (op->type == cmd::PUSHDBL || op->type == cmd::PUSHDBLSYM || op->type == cmd::SKIPONCE) {
        push_num(right);
        return;
    }
    if (op->type == cmd::DECIDE && decided(right != 0)) return;  // if x ...
    stackslot *top = speedups_on() ? top_num() : nullptr;
    if (top) {
        double left = top->value;
        bool truth;
        switch (op->type) {
        case cmd::DBLADD: top->value = num_add(left, right); break;
        case cmd::DBLMIN: top->value = num_sub(left, right); break;
        case cmd::DBLMUL: top->value = num_mul(left, right); break;
        case cmd::DBLDIV:
            if (!divisible_by(right)) {  // DBLDIV reports it
                push_num(right);
                return;
            }
            top->value = num_div(left, right);
            break;
        case cmd::LT: truth = num_lt(left, right); goto compared;
        case cmd::GT: truth = num_gt(left, right); goto compared;
        case cmd::LE: truth = num_le(left, right); goto compared;
        case cmd::GE: truth = num_ge(left, right); goto compared;
        case cmd::EQ: truth = num_eq(left, right); goto compared;
        case cmd::NE: truth = num_ne(left, right); goto compared;
        case cmd::POPDBLSYM: goto stored;
        default: push_num(right); return;
        }
        current = op;
        assigned(top);
        return;
    compared:
        current = op;
        stackhead = top;
        if (!decided(truth)) push_num(truth ? 1.0 : 0.0);
        return;
    }
stored:
    // A plain assignment: the number goes to the variable at once.
    if (op->type == cmd::POPDBLSYM && op->symbol_cache && speedups_on()) {
        *static_cast<double *>(op->symbol_cache) = right;
        current = op;
        return;
    }
    push_num(right);
}
