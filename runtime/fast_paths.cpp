// The look-ahead fast paths that are not small enough to sit inline in
// fast_paths.h: numbers pushed with what follows them, FOR loop steps,
// numeric element access, and conditions and results handed on. Each does
// exactly what the commands it passes over would do, or nothing.
#include "runtime/fast_paths.h"

#include "builtins/builtins.h"
#include "common/globals.h"
#include "handlers.h"
#include "runtime/shapes.h"
#include "runtime/symbol.h"

#include <cstring>

// ------------------------------------------------------------- FOR steps

// The step of a FOR loop, done at once instead of by the commands after
// the increment label, with a, b, c on the stack. The SKIPONCE keeps the
// first of those commands in its jump_cache and their DECIDE in its
// symbol_cache (it has no name, so no CLEARREFS touches them). The step
// needs v resolved by the first of them: the three commands name the same
// variable, and a resolved cache always belongs to the call that runs.
// False (nothing done) when any of this is not so.
bool step_loop(command *skip) {
    if (!prepare_loop_step(skip)) return false;
    command *load = skip->jump_cache;
    double *variable = load->number_variable();
    stackslot *c = top_num();
    if (!variable || !c || c->next->type != stNUMBER || c->next->next->type != stNUMBER) return false;
    stackslot *b = c->next, *a = b->next;
    double step = c->value, to = b->value, from = a->value;
    double v = *variable + step;
    *variable = v;
    bool inside = for_in_range(from, to, step, v);
    stackhead = a;
    command *decide = skip->step_decide();
    current = inside ? decide->next : decide;
    return true;
}
namespace {

// For the commands pushing the bounds of a FOR loop, on a pass after the
// first (`skip` is its SKIPONCE, not set to skip, its step resolved by an
// earlier pass): steps the loop with these bounds as the SKIPONCE and the
// commands after the increment label would, and goes on after the DECIDE or
// to it. False (nothing done) otherwise.
inline bool loop_step_ahead(command *skip, double from, double to, double step) {
    command *load = skip->jump_cache;
    if (!load || skip->operand != 0) return false;
    double *variable = load->number_variable();
    if (!variable) return false;
    double v = *variable + step;
    *variable = v;
    bool inside = for_in_range(from, to, step, v);
    command *decide = skip->step_decide();
    current = inside ? decide->next : decide;
    return true;
}

// The numbers pushed right after a PUSHDBL or PUSHDBLSYM (constants and
// resolved variables: the bounds of a FOR loop, the operands of a call) are
// pushed here as well, and the SKIPONCE of a FOR loop after them is run
// from here. Only commands that follow one another are taken this way;
// whatever moves elsewhere ends it, so the execution loop sees every jump.
void push_following() {
    for (;;) {
        command *next = current->next;
        double value;
        if (next->type == cmd::PUSHDBL)
            value = next->value;
        else if (next->type == cmd::PUSHDBLSYM && next->symbol_cache)
            value = *next->number_variable();
        else {
            if (next->type == cmd::SKIPONCE) {
                current = next;
                if (!skiponce_ahead(next)) skiponce(next);
            }
            return;
        }
        current = next;
        push_operand(value);
        if (current != next) return;  // it went on with an operation
    }
}

// The bounds of a FOR loop pushed by `cmd` and the two commands after it,
// all plain numbers, right before the loop's SKIPONCE and its GOTO to the
// step: on passes after the first the loop steps at once and the bounds
// never land on the stack. When `cmd` and the command after it are the
// last two bounds (the start was an expression, whose value is on top),
// the start is taken from the stack.
inline bool loop_bounds_ahead(command *cmd, double value) {
    double second, third;
    command *following = cmd->next;
    if (!plain_number(following, &second)) return false;
    command *after = following->next;
    if (after->type == cmd::SKIPONCE) {
        stackslot *start = top_num();
        if (!start || after->next->type != cmd::QGOTO) return false;
        if (!loop_step_ahead(after, start->value, value, second)) return false;
        stackhead = start;  // the start is used up, as the step would pop it
        return true;
    }
    if (!plain_number(after, &third)) return false;
    command *skip = after->next;
    if (skip->type != cmd::SKIPONCE || skip->next->type != cmd::QGOTO) return false;
    return loop_step_ahead(skip, value, second, third);
}

}  // namespace

// ------------------------------------------------------- pushed numbers

void number_ahead(command *c, double value) {
    if (loop_bounds_ahead(c, value)) return;
    push_operand(value);
    if (current == c) push_following();
}

// --------------------------------------------------------- element access

namespace {

// A subscript that is a plain number, or a plain number plus or minus one;
// `c` becomes the last command of it.
inline bool plain_subscript(command *&c, double *value) {
    if (!plain_number(c, value)) return false;
    double right;
    if (!plain_number(c->next, &right)) return true;
    command *op = c->next->next;
    if (op->type == cmd::DBLADD || op->type == cmd::DBLMIN) {
        *value = op->type == cmd::DBLADD ? *value + right : *value - right;
        c = op;
    }
    return true;
}

// A resolved DOARRAY of one subscript with access mode `mode` whose array
// has one subscript and holds numbers, with x inside; the element or NULL.
inline double *plain_element(command *c, int mode, double x) {
    if (c->type != cmd::DOARRAY || c->access_mode() != mode || c->operand != 1 || !c->symbol_cache) return nullptr;
    array *a = c->array_symbol()->arr;
    if (!a || a->subscripts != 1 || a->type != 'd' || !(x > -1.0 && x < a->extents[0])) return nullptr;
    return number_elements(a) + long(x);
}

// A value to assign that is a plain number or such an element read, as
// above; `c` becomes the last command of it.
inline bool plain_value(command *&c, double *value) {
    if (plain_number(c, value)) return true;
    if (c->type != cmd::PUSHFREE) return false;
    command *last = c->next;
    double x;
    if (!plain_subscript(last, &x)) return false;
    double *element = plain_element(last->next, 0, x);
    if (!element) return false;
    *value = *element;
    c = last->next;
    return true;
}

}  // namespace

// The element layout, as the generator emits it: a subscript that is a
// plain number (PUSHDBL or PUSHDBLSYM) or one plus or minus another, then a
// read of the element, or a plain value (a number or such an element read)
// and a write of a number. The run-time test above takes the same commands
// when their variables and arrays have resolved.
namespace {

bool is_plain_push(const command *c) { return c->type == cmd::PUSHDBL || c->type == cmd::PUSHDBLSYM; }

bool is_element_read(const command *c) {
    return c->type == cmd::FUNCTION_OR_ARRAY || (c->type == cmd::DOARRAY && c->access_mode() == 0);
}

// The command after a plain subscript starting at c, or NULL.
const command *after_subscript(const command *c) {
    if (!is_plain_push(c)) return nullptr;
    const command *n = c->next;
    if (is_plain_push(n) && (n->next->type == cmd::DBLADD || n->next->type == cmd::DBLMIN)) return n->next->next;
    return n;
}

// The read or write that ends the element access starting at `pushfree`,
// or NULL when the commands are not of the element layout.
const command *element_access_end(const command *pushfree) {
    if (pushfree->type != cmd::PUSHFREE) return nullptr;
    const command *c = after_subscript(pushfree->next);
    if (!c) return nullptr;
    if (is_element_read(c)) return c;
    const command *value_end = nullptr;  // the last command of the value
    if (is_plain_push(c)) {
        value_end = c;
    } else if (c->type == cmd::PUSHFREE) {
        const command *read = after_subscript(c->next);
        if (read && is_element_read(read)) value_end = read;
    }
    if (!value_end) return nullptr;
    const command *write = value_end->next;
    return write->type == cmd::DOARRAY && write->access_mode() == 1 ? write : nullptr;
}

}  // namespace

bool element_access_layout(const command *pushfree) { return element_access_end(pushfree) != nullptr; }

void mark_element_access(command *access) {
    // The PUSHFREE lies at most nine commands back: subscript, value
    // (itself an element read) and subscript again of three at most.
    command *c = access->prev;
    for (int back = 0; c && back < 9; back++, c = c->prev) {
        if (c->type == cmd::PUSHFREE && element_access_end(c) == access) {
            c->emitted = shELEMENT;
            return;
        }
    }
}

// For PUSHFREE: when an element of a one-subscript numeric array is read
// (a(i), a(i+1)) or set to a plain number or such an element (a(i) = 0,
// a(i) = a(i + 1)) by the commands that follow, and the DOARRAYs have run
// before, does what those commands would do without the free entry and the
// subscripts passing through the stack. Anything else (a first run, an index
// out of range, which DOARRAY reports) is left to the commands themselves,
// and so is everything while traced.
bool element_access_ahead() {
    if (current->emitted != shELEMENT) return false;
    command *c = current->next;
    double x, value;
    if (!plain_subscript(c, &x)) return false;
    command *access = c->next;
    if (double *element = plain_element(access, 0, x)) {
        current = access;
        push_operand(*element);
        return true;
    }
    if (plain_value(access, &value)) {
        if (double *element = plain_element(access->next, 1, x)) {
            *element = value;
            current = access->next;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------- FOR and conditions

bool forincrement_stored(command *c) {
    command *store = c->next;
    if (store->type != cmd::POPDBLSYM) return false;
    double *variable = store->number_variable();
    command *reload = store->next;
    stackslot *v = top_num();
    if (!variable || reload->type != cmd::PUSHDBLSYM || reload->symbol_cache != variable || !v) return false;
    v->value += v->next->value;
    *variable = v->value;
    current = reload;
    return true;
}

bool forcheck_decided(command *) {
    stackslot *v = top_num();
    if (!v) return false;
    stackslot *step = v->next;
    if (step->type != stNUMBER) return false;
    stackslot *to = step->next;
    if (to->type != stNUMBER) return false;
    stackslot *start = to->next;
    if (start->type != stNUMBER) return false;
    bool inside = for_in_range(start->value, to->value, step->value, v->value);
    stackhead = start;  // the start value goes too, as DECIDE would pop the test
    decide_now(inside);
    return true;
}

namespace {
// The two numbers on top (right on top, left below it); false when they
// are not both numbers.
inline bool two_numbers(stackslot **right) {
    stackslot *r = top_num();
    if (!r || r->next->type != stNUMBER) return false;
    *right = r;
    return true;
}
}  // namespace

bool dblrelop_decided(command *c) {
    stackslot *r;
    if (!two_numbers(&r)) return false;
    stackslot *l = r->next;
    stackhead = l;
    decide_now(num_compare(c->type, l->value, r->value));
    return true;
}

bool boole_decided(command *c) {
    stackslot *r = top_num();
    if (!r) return false;
    bool truth;
    stackslot *last = r;  // the last operand's slot
    if (c->type == cmd::NOT) {
        truth = num_not(r->value);
    } else {
        last = r->next;
        if (last->type != stNUMBER) return false;
        truth = c->type == cmd::AND ? num_and(last->value, r->value) : num_or(last->value, r->value);
    }
    stackhead = last;
    decide_now(truth);
    return true;
}

bool strrelop_decided(command *c) {
    if (stackhead == stackroot) return false;
    stackslot *r = stackhead->next;
    stackslot *l = r->next;
    if (r->type != stSTRING || l->type != stSTRING) return false;
    int order = std::strcmp(l->str ? l->str->text : "", r->str ? r->str->text : "");
    stackhead = l;
    decide_now(order_holds(c->type, order));
    return true;
}

// ------------------------------------------------------ results assigned

bool dblbin_assigned(command *c) {
    double *variable = c->next->number_variable();
    stackslot *r;
    if (!variable || !two_numbers(&r)) return false;
    stackslot *l = r->next;
    double result;
    if (!num_arith(c->type, l->value, r->value, &result)) return false;
    *variable = result;
    stackhead = l;  // both operands leave the stack
    current = c->next;
    return true;
}

// ------------------------------------------------------------ strings

namespace {
// In v$ = v$ + t the variable's reference to the left text is dropped by
// the POPSTRSYM right after; dropping it now lets the text grow in place
// instead of being copied on every round of a loop.
void release_reassigned_variable(qstring **variable, stackslot *left) {
    if (*variable != left->str || left->str->refs != 2) return;
    *variable = qs_empty();
    left->str->refs--;
}
}  // namespace

bool concat_assigned(command *c) {
    command *store = c->next;
    qstring **variable = store->text_variable();
    if (!variable || stackhead == stackroot) return false;
    stackslot *right = stackhead->next;
    stackslot *left = right->next;
    if (right->type != stSTRING || left->type != stSTRING) return false;
    stackhead = left;  // both leave the stack
    qstring *l = left->str, *r = right->str;
    if (*variable == l && l->refs == 2 && r->len && r->len <= l->cap - l->len) {
        // v$ = v$ + t with room in v$'s own text: t goes on its end.
        if (r->len == 1)
            l->text[l->len] = r->text[0];
        else
            std::memcpy(l->text + l->len, r->text, r->len);
        l->len += r->len;
        l->text[l->len] = '\0';
        l->refs = 1;
        left->str = nullptr;
        qs_unref(r);
        right->str = nullptr;
        current = store;
        return true;
    }
    if (r->len) release_reassigned_variable(variable, left);
    qstring *result = joined(left, right);
    // Both slots are spare now: they let their texts go.
    qs_unref(left->str);
    left->str = nullptr;
    qs_unref(right->str);
    right->str = nullptr;
    qstring *old = *variable;
    *variable = result;
    qs_unref(old);
    current = store;
    return true;
}
