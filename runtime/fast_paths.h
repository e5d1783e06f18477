// The look-ahead tier: for the command kinds that have a fast path, a
// function named after the plain handler with "_ahead" that does the
// command together with what follows it when that gives the same result,
// and returns true; false (nothing done) hands the command to its plain
// handler. The dispatch asks them first: `if (!pushdbl_ahead(c)) pushdbl(c);`.
// Their work: numbers pushed right into the operation, assignment or
// DECIDE after them; conditions handed straight to the DECIDE and its GOTO;
// the step of a FOR loop done at once; element reads and writes without the
// subscripts passing through the stack; the one-step entry and exit of SUB
// calls (calls.h); fused numeric code (fusion.h). Every one of them is off
// when speedups_on() is false (tiers.h), and so is every passed-over command
// executed and traced. The plain handlers never look past their command.
#pragma once

#include "core.h"
#include "runtime/calls.h"
#include "runtime/fusion.h"
#include "runtime/numeric.h"
#include "runtime/stack.h"
#include "runtime/tiers.h"

// The variable of a PUSHDBLSYM or POPDBLSYM, looked up and cached on first
// use; NULL when there is none.
double *variable_number(command *c);
// The text pointer of the variable of a PUSHSTRSYM, looked up (created as
// the push would) and cached on first use; NULL when there is none.
qstring **variable_text(command *c);

// The number a PUSHDBL or a resolved PUSHDBLSYM pushes; false for others.
inline bool plain_number(command *c, double *value) {
    if (c->type == cmd::PUSHDBL) {
        *value = c->value;
        return true;
    }
    if (c->type == cmd::PUSHDBLSYM && c->symbol_cache) {
        *value = *c->number_variable();
        return true;
    }
    return false;
}

// ----------------------------------------------- handing on a number

// Whether the command after `c` is a DECIDE (not the last command) that a
// condition computed by `c` may go to directly.
inline bool decision_follows(command *c) {
    command *decide = c->next;
    return decide->type == cmd::DECIDE && decide->next != cmdhead && speedups_on();
}

// When decision_follows(current): does what that DECIDE and a resolved GOTO
// after it would do with the condition, which never passes the stack.
inline void decide_now(bool truth) {
    command *decide = current->next;
    command *skipped = decide->next;
    if (truth)
        current = skipped;  // the loop goes on after the skipped command
    else
        current = skipped->type == cmd::QGOTO ? skipped->jump_cache : decide;
}

// For a command that computes a condition: decide_now when a decision
// follows, and true; false leaves it to the caller to push the condition.
inline bool decided(bool truth) {
    if (!decision_follows(current)) return false;
    decide_now(truth);
    return true;
}

// For a command that has just left a number on top of the stack: when the
// next command is a POPDBLSYM that has resolved its variable, the number
// goes there directly (the variable gets it, the stack loses it).
inline void assigned(stackslot *top) {
    command *store = current->next;
    if (store->type != cmd::POPDBLSYM || !speedups_on()) return;
    double *variable = store->number_variable();
    if (!variable) return;
    *variable = top->value;
    stackhead = top;
    current = store;
}

// For a SWITCH over a number: the case value `right` compared with the
// selector on top (which stays there for the cases after it) by `compare`
// (a SWITCH_COMPARE), and the DECIDE after it done at once. A case that
// does not match goes to the next case, whose test is taken here too when
// its value is a plain number: a SWITCH runs down its cases without the
// stack. A selector that fell through a case is no plain number and goes
// the ordinary way.
inline void cases_ahead(stackslot *selector, command *compare, double right) {
    for (;;) {
        current = compare;
        bool truth = selector->value == right;
        if (!decided(truth)) {
            push_num(truth ? 1.0 : 0.0);
            return;
        }
        if (truth) return;
        command *next = current->next;
        if (next->type != cmd::PUSHDBL || next->next->type != cmd::SWITCH_COMPARE) return;
        right = next->value;
        compare = next->next;
    }
}

// Pushes `right`, the number a command hands on. When the next command is an
// arithmetic operation or a comparison and the number below is a number,
// the operation is done at once: the left operand's slot takes the result
// (which may go on to a variable or a DECIDE), and `right` never lands on
// the stack. Before a DECIDE or a POPDBLSYM the number goes to it directly,
// and a case value is compared with the SWITCH's number.
inline void push_operand(double right) {
    command *op = current->next;
    // Another operand follows, or the bounds of a FOR loop are complete.
    if (op->type == cmd::PUSHDBL || op->type == cmd::PUSHDBLSYM || op->type == cmd::SKIPONCE) {
        push_num(right);
        return;
    }
    if (!speedups_on()) {
        push_num(right);
        return;
    }
    if (op->type == cmd::DECIDE && decided(right != 0)) return;  // if x ...
    if (stackslot *top = top_num()) {
        double left = top->value;
        if (is_comparison(op->type)) {
            bool truth = num_compare(op->type, left, right);
            current = op;
            stackhead = top;
            if (!decided(truth)) push_num(truth ? 1.0 : 0.0);
            return;
        }
        if (op->type != cmd::DBLPOW && num_arith(op->type, left, right, &top->value)) {
            current = op;
            assigned(top);
            return;
        }
        if (op->type == cmd::SWITCH_COMPARE) {
            cases_ahead(top, op, right);
            return;
        }
    }
    // A plain assignment: the number goes to the variable at once.
    if (op->type == cmd::POPDBLSYM && op->symbol_cache) {
        *op->number_variable() = right;
        current = op;
        return;
    }
    push_num(right);
}

// ------------------------------------------- the fast paths by handler

// For a fast path that always does its command when the speed-ups are on.
inline bool done_by(void (*fast_path)(command *), command *c) {
    if (!speedups_on()) return false;
    fast_path(c);
    return true;
}

// PUSHDBL and PUSHDBLSYM: fused code from here; the bounds of a FOR loop on
// a pass after the first, stepping it at once; else the number handed on
// (push_operand) and the plain numbers and the FOR loop's SKIPONCE right
// after it done here too.
void number_ahead(command *c, double value);
inline bool pushdbl_ahead(command *c) {
    if (!speedups_on()) return false;
    if (!fused(c)) number_ahead(c, c->value);
    return true;
}
inline bool pushdblsym_ahead(command *c) {
    if (!speedups_on() || !c->name) return false;
    if (fused(c)) return true;
    double *value = c->number_variable();
    if (!value && !(value = variable_number(c))) return false;
    number_ahead(c, *value);
    return true;
}

// PUSHFREE: fused code from here, or a read of a numeric element, or its
// assignment of a plain number, done at once (array.cpp's handlers do the
// rest and report).
bool element_access_ahead();
inline bool pushfree_ahead(command *c) { return speedups_on() && (fused(c) || element_access_ahead()); }

// DECIDE followed by a resolved GOTO: a false condition takes the GOTO too.
inline bool decide_ahead(command *c) {
    command *jump = c->next;
    if (jump->type != cmd::QGOTO || !speedups_on()) return false;
    current = pop_num() != 0 ? jump : jump->jump_cache;
    return true;
}

// SKIPONCE not set to skip, before the GOTO to its loop's step: the GOTO,
// and the step itself when prepared (step_loop).
bool step_loop(command *skip);
inline bool skiponce_ahead(command *c) {
    command *jump = c->next;
    if (c->operand != 0 || jump->type != cmd::QGOTO || !speedups_on()) return false;
    if (!step_loop(c)) current = jump->jump_cache;
    return true;
}

// FORINCREMENT before POPDBLSYM v and PUSHDBLSYM v of one resolved variable:
// the value stays on the stack and the variable gets it.
bool forincrement_stored(command *c);
inline bool forincrement_ahead(command *c) { return speedups_on() && forincrement_stored(c); }

// FORCHECK, comparisons, logical operators and string comparisons before a
// DECIDE: the condition goes to it (decided) without passing the stack.
bool forcheck_decided(command *c);
bool dblrelop_decided(command *c);
bool boole_decided(command *c);
bool strrelop_decided(command *c);
inline bool forcheck_ahead(command *c) { return decision_follows(c) && forcheck_decided(c); }
inline bool dblrelop_ahead(command *c) { return decision_follows(c) && dblrelop_decided(c); }
inline bool boole_ahead(command *c) { return decision_follows(c) && boole_decided(c); }
inline bool strrelop_ahead(command *c) { return decision_follows(c) && strrelop_decided(c); }

// Arithmetic on two numbers before a resolved POPDBLSYM: the result goes to
// the variable (what the plain handler reports is left to it).
bool dblbin_assigned(command *c);
inline bool dblbin_ahead(command *c) { return c->next->type == cmd::POPDBLSYM && speedups_on() && dblbin_assigned(c); }

// A resolved CALL, PUSHSYMLIST and the exit CLEARREFS of a SUB: the SUB-call
// engine's one-step entry and exit where it can (calls.h).
inline bool jump_ahead(command *c) {
    if (c->type != cmd::QCALL || !speedups_on()) return false;
    call_entered(c);
    return true;
}
inline bool pushsymlist_ahead(command *c) { return done_by(sub_entered, c); }
inline bool clearrefs_ahead(command *c) { return done_by(sub_left, c); }

// CONCAT before a resolved POPSTRSYM: the joined text goes to the variable,
// growing its own text in place where it can.
bool concat_assigned(command *c);
inline bool concat_ahead(command *c) {
    return c->next->type == cmd::POPSTRSYM && speedups_on() && concat_assigned(c);
}

// Input and output, with bodies beside the stream internals they need
// (io/input.cpp, io/streams.cpp, io/print.cpp).
// READ of a text before a resolved POPSTRSYM: the text goes to the variable
// (and the statement's stream pop after it is done too).
void read_assigned(command *c);
inline bool myread_ahead(command *c) {
    command *store = c->next;
    if (c->item_kind() != 's' || store->type != cmd::POPSTRSYM || !store->symbol_cache || !speedups_on()) return false;
    read_assigned(c);
    return true;
}
// eof(): the answer goes to a DECIDE after it, or through a NOT after it.
void testeof_decided(command *c);
inline bool testeof_ahead(command *c) { return done_by(testeof_decided, c); }
// A stream switch: for output the plain items of the PRINT after it
// (print_rest, io.h), for input the first READ after it.
void push_switch_followed(command *c);
inline bool push_switch_ahead(command *c) { return done_by(push_switch_followed, c); }
// A PRINT item: the plain items after it (print_rest).
void print_followed(command *c);
inline bool print_ahead(command *c) { return done_by(print_followed, c); }
