// Running fused numeric code: when a command gets to build it, and the loop
// over its operations, which hands back to the execution loop whenever an
// operation cannot go on. See fusion.h; the operations are in fused_ops.h.
#include "runtime/fusion.h"

#include "builtins/builtins.h"
#include "common/globals.h"
#include "runtime/call_frames.h"
#include "runtime/calls.h"
#include "runtime/fast_paths.h"
#include "runtime/fused_ops.h"
#include "runtime/numeric.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"

#include <cmath>
#include <cstddef>

using namespace fusion;

fused_run not_fusable;

namespace {

// A command is visited twice before its code is built: by then the jumps,
// loops and array accesses after it have run and resolved themselves. Code
// that keeps handing back at commands that had not run yet when it was
// built (the later cases of a SWITCH, the other arm of a decision) is built
// once more after REBUILD_AFTER such hand-backs.
fused_run seen_once, seen_twice;
constexpr int REBUILD_AFTER = 50;


// A text and a free entry or SWITCH mark of the local numbers onto the
// value stack, out of line so that the loop running fused code stays short.
[[gnu::noinline]] void push_text_slot(double entry) { push_string(qs_ref(const_cast<qstring *>(slot_text(entry)))); }
[[gnu::noinline]] void push_marker(double entry) { push_bare(entry != 0 ? stSWITCH_MARK : stFREE); }

// Hands over to the execution loop: the local numbers go onto the value
// stack (free entries as free entries, SWITCH marks as marks, texts as
// texts) and the loop goes on after `at`.
[[gnu::always_inline]] inline bool leave(const double *s, int depth, uint32_t markers, uint32_t texts, command *at) {
    uint32_t others = markers | texts;
    for (int i = 0; i < depth; i++) {
        if (!(others & (1u << i)))
            push_num(s[i]);
        else if (texts & (1u << i))
            push_text_slot(s[i]);
        else
            push_marker(s[i]);
    }
    current = at;
    return true;
}

// The code whose operations start at ops.
inline fused_run *running(const op *ops) {
    return reinterpret_cast<fused_run *>(reinterpret_cast<char *>(const_cast<op *>(ops)) - offsetof(fused_run, ops));
}

// The markers (seen_once, seen_twice, not_fusable) have no operations.
inline bool built(const fused_run *run) { return run && run->count > 0; }

// The variable of a PUSHDBLSYM or POPDBLSYM.
inline double *variable_of(command *c) {
    double *cached = c->number_variable();
    return cached ? cached : variable_number(c);
}

// The element of the numeric array of a DOARRAY named by `count` subscripts
// (the last one at top[0], the ones before it below), or NULL when the
// command must do it (and report).
double *element(command *c, const double *top, int count) {
    symbol *sym = c->array_symbol();
    if (!sym) return nullptr;
    array *a = sym->arr;
    if (!a || a->type != 'd' || a->subscripts != count) return nullptr;
    // The multiplier grows only between subscripts: nothing is done for
    // the last one, the only one of a one-dimensional array.
    long offset = 0, multiplier = 1;
    for (int k = 0;; k++) {
        double x = top[-k];
        int extent = a->extents[k];
        if (!(x > -1.0 && x < extent)) return nullptr;
        offset += multiplier * long(x);
        if (k + 1 >= count) break;
        multiplier *= extent;
    }
    return number_elements(a) + offset;
}

// The element of the one-dimensional numeric array of a DOARRAY at the
// subscript x into *e, or false when the command must do it (and report).
inline bool element1(command *c, double x, double **e) {
    symbol *sym = c->array_symbol();
    if (!sym) return false;
    array *a = sym->arr;
    long index;
    if (!a || a->subscripts != 1 || a->type != 'd' || !index_within(x, a->extents[0], &index)) return false;
    *e = number_elements(a) + index;
    return true;
}

// The same for a two-dimensional array at the subscripts x, y (as element()
// lays them out: the last one varies fastest).
inline bool element2(command *c, double x, double y, double **e) {
    symbol *sym = c->array_symbol();
    if (!sym) return false;
    array *a = sym->arr;
    long first, last;
    if (!a || a->subscripts != 2 || a->type != 'd' || !index_within(y, a->extents[0], &last) ||
        !index_within(x, a->extents[1], &first))
        return false;
    *e = number_elements(a) + last + long(a->extents[0]) * first;
    return true;
}

// Builds the code of `run` once more, for the next time its command is
// reached; the code built before stays unused (it is running now). Once,
// whatever comes of it: the new code counts no hand-backs.
void build_again(const fused_run *run) {
    fused_run *fresh = run->entry_depth ? build_continuation(run->start, run->entry_depth - 1, run->entry_markers,
                                                             run->entry_switches)
                                        : build_fused(run->start);
    if (fresh == &not_fusable) return;
    fresh->ends = REBUILD_AFTER;
    run->start->fused = fresh;
}

// The most entries of the value stack a continuation takes over.
constexpr int MOST_ENTRIES = 16;

// At a return from fused code to `call`, whose continuation (kept in the
// call's own `fused`) is not built: on the third return the code after the
// call is built as one, starting with the numbers, free entries and SWITCH
// marks on top of the value stack (the entries the caller had pushed
// before the call, down to the first of another kind) and the number
// returned above them. The code built, or NULL.
[[gnu::noinline]] const fused_run *note_return(command *call) {
    fused_run *&after = call->fused;
    if (after == nullptr) {
        after = &seen_once;
        return nullptr;
    }
    if (after == &seen_once) {
        after = &seen_twice;
        return nullptr;
    }
    int depth = 0;
    uint32_t markers = 0, switches = 0;
    stackslot *top[MOST_ENTRIES];
    for (stackslot *head = stackhead; head != stackroot && depth < MOST_ENTRIES; head = head->next) {
        stackslot *e = head->next;
        if (e->type != stNUMBER && e->type != stFREE && e->type != stSWITCH_MARK) break;
        top[depth++] = e;
    }
    for (int i = 0; i < depth; i++) {
        stackslot *e = top[depth - 1 - i];  // the deepest first
        if (e->type != stNUMBER) markers |= 1u << i;
        if (e->type == stSWITCH_MARK) switches |= 1u << i;
    }
    after = build_continuation(call, depth, markers, switches);
    return built(after) ? after : nullptr;
}

// The entries a continuation starts with, from the top of the value stack
// into s (the number returned goes above them): true when they are of the
// kinds it was built for, and then they leave the stack; false, with the
// stack as it was, otherwise.
inline bool take_entries(const fused_run *after, double *s) {
    stackslot *head = stackhead;
    const uint8_t *kinds = after->entry_kinds;
    for (int i = after->entry_depth - 2; i >= 0; i--) {
        if (head == stackroot) return false;
        stackslot *e = head->next;
        int kind = kinds[i];
        if (e->type != kind) return false;
        s[i] = kind == stNUMBER ? e->value : kind == stSWITCH_MARK ? 1 : 0;
        head = e;
    }
    stackhead = head;
    return true;
}

// Runs the operations. Each one ends by jumping straight to the code of the
// next (NEXT), so that every operation has a jump of its own to predict.
// Calls from it go on in the SUB's fused code, and returns in the code
// after the call, with all of the calls' state on the value stack and in
// the lists as the commands keep it (no frames of its own): a hand-back
// anywhere leaves what the commands would have left.
bool execute(const fused_run *run) {
    static void *const code_of[] = {
        &&op_K, &&op_V, &&op_NEG, &&op_NOT, &&op_ST, &&op_STK, &&op_STV, &&op_FREE,
        &&op_AREAD, &&op_AREAD1, &&op_AWRITE, &&op_AWRITE1,
        &&op_AREAD1V, &&op_AREAD1VK, &&op_AREAD1P, &&op_AWRITE1V, &&op_AWRITE1VK, &&op_AWRITE1P,
        &&op_AREAD2VV, &&op_AREAD2P, &&op_AWRITE2VV, &&op_AWRITE2P, &&op_DECIDE, &&op_SHORT, &&op_RESET,
        &&op_FORSTEP, &&op_GOSUB, &&op_RETURN, &&op_CALL, &&op_EXIT, &&op_FUNC1, &&op_FUNC2,
        &&op_TEXT, &&op_TEXTK, &&op_TFUNC1, &&op_TFUNC2, &&op_TFUNC3, &&op_CODEAT,
        &&op_TFUNC1S, &&op_TFUNC3S, &&op_CODEATS,
        &&op_SWMARK, &&op_CASE, &&op_CASEKD, &&op_SWEND, &&op_JUMP, &&op_END, &&op_UNRUN,
#define ARITHMETIC_LABELS(name, result, allowed) \
    &&op_##name, &&op_##name##K, &&op_##name##V, &&op_##name##S, &&op_##name##KS, &&op_##name##VS,
        FUSED_ARITHMETIC(ARITHMETIC_LABELS)
#undef ARITHMETIC_LABELS
#define COMPARISON_LABELS(name, result) \
    &&op_##name, &&op_##name##K, &&op_##name##V, &&op_##name##D, &&op_##name##KD, &&op_##name##VD,
        FUSED_COMPARISONS(COMPARISON_LABELS)
#undef COMPARISON_LABELS
#define VARIABLE_CONSTANT_LABELS(name, result) &&op_##name##VK, &&op_##name##VKD, &&op_##name##VV, &&op_##name##VVD,
        FUSED_COMPARISONS(VARIABLE_CONSTANT_LABELS)
#undef VARIABLE_CONSTANT_LABELS
#define FOR_LABELS(form, from, to, popped, direction) &&op_FOR_##form##_##direction,
        FOR_DIRECTIONS(FOR_FORMS, FOR_LABELS)
#undef FOR_LABELS
#define NEXT_LABELS(form, from, to, popped, direction) &&op_NEXT_##form##_##direction,
        FOR_DIRECTIONS(FOR_LOOP_FORMS, NEXT_LABELS)
#undef NEXT_LABELS
#define TWO_VARIABLE_LABELS(name, result, allowed) &&op_##name##VV, &&op_##name##VVS,
        FUSED_ARITHMETIC(TWO_VARIABLE_LABELS)
#undef TWO_VARIABLE_LABELS
    };
    static_assert(sizeof code_of / sizeof code_of[0] == OPCODE_COUNT, "one label per operation");
    double s[MAX_DEPTH];
    int sp = 0;
    // `run` becomes NULL once the code has gone on into a SUB's code or the
    // code after a call: the first command has been done by then.
    const op *ops = run->ops;
    const op *o = ops;

#define NEXT goto *code_of[(++o)->code]
// Goes to the operation `to`. On the way back (a loop) the execution loop
// gets to see signals and the end of the run, at the command of that
// operation; BACK_TO is a way known to go back.
#define BACK_TO(to)                                                               \
    do {                                                                          \
        const op *to_op = (to);                                                   \
        if (pending_signal || endreason)                                          \
            return leave(s, sp, to_op->markers, to_op->texts, to_op->cmd->prev); \
        o = to_op;                                                                \
        goto *code_of[o->code];                                                   \
    } while (0)
#define GO(to)                                 \
    do {                                       \
        const op *to_ = (to);                  \
        if (to_ <= o) BACK_TO(to_);            \
        o = to_;                               \
        goto *code_of[o->code];                \
    } while (0)
#define GO_TO(t) GO(ops + (t))
// A number from a source into x; an unknown variable hands back.
#define FETCH(x, source)                                \
    double x;                                           \
    if ((source).var) {                                 \
        double *fetched_ = variable_of((source).var);   \
        if (!fetched_) goto hand_back;                  \
        x = *fetched_;                                  \
    } else {                                            \
        x = (source).k;                                 \
    }
// The number of the variable of the source src[i] (known to be one) into x.
#define FETCH_VARIABLE(x, i)                           \
    double x;                                          \
    {                                                  \
        double *fetched_ = variable_of(o->src[i].var); \
        if (!fetched_) goto hand_back;                 \
        x = *fetched_;                                 \
    }
// A text from a source into t; a variable without a text hands back.
#define FETCH_TEXT(t, source)                                 \
    const qstring *t;                                         \
    if ((source).var) {                                       \
        qstring **text_ = (source).var->text_variable();      \
        if (!text_) text_ = variable_text((source).var);      \
        if (!text_ || !*text_) goto hand_back;                \
        t = *text_;                                           \
    } else {                                                  \
        t = slot_text((source).k);                            \
    }

    goto *code_of[o->code];
op_K:
    s[sp++] = o->k;
    NEXT;
op_V: {
    double *v = variable_of(o->cmd);
    if (!v) goto hand_back;
    s[sp++] = *v;
    NEXT;
}
op_NEG:
    s[sp - 1] = -s[sp - 1];
    NEXT;
op_NOT:
    s[sp - 1] = num_not(s[sp - 1]) ? 1.0 : 0.0;
    NEXT;
op_ST: {
    double *v = variable_of(o->cmd);
    if (!v) goto hand_back;
    *v = s[--sp];
    NEXT;
}
op_STK: {
    double *v = variable_of(o->aux);
    if (!v) goto hand_back;
    *v = o->k;
    NEXT;
}
op_STV: {
    double *from = variable_of(o->cmd), *to = variable_of(o->aux);
    if (!from || !to) goto hand_back;
    *to = *from;
    NEXT;
}
op_FREE:
    s[sp++] = 0;
    NEXT;
op_AREAD: {
    double *e = element(o->aux, s + sp - 1, o->count);
    if (!e) goto hand_back;
    sp -= o->count;
    s[sp - 1] = *e;  // in the place of the free entry
    NEXT;
}
// One subscript read as the form says: from src[0], V its variable, VK that
// variable plus k.
#define SUBSCRIPT_(x) FETCH(x, o->src[0])
#define SUBSCRIPT_V(x) FETCH_VARIABLE(x, 0)
#define SUBSCRIPT_VK(x)             \
    FETCH_VARIABLE(x##_variable, 0) \
    double x = num_add(x##_variable, o->k);
#define ONE_SUBSCRIPT_BODIES(form)                          \
    op_AREAD1##form: {                                      \
        SUBSCRIPT_##form(x);                                \
        double *e;                                          \
        if (!element1(o->aux, x, &e)) goto hand_back;       \
        s[sp++] = *e;                                       \
        NEXT;                                               \
    }                                                       \
    op_AWRITE1##form: {                                     \
        SUBSCRIPT_##form(x);                                \
        FETCH(value, o->src[1]);                            \
        double *e;                                          \
        if (!element1(o->aux, x, &e)) goto hand_back;       \
        *e = value;                                         \
        NEXT;                                               \
    }
    ONE_SUBSCRIPT_BODIES()
    ONE_SUBSCRIPT_BODIES(V)
    ONE_SUBSCRIPT_BODIES(VK)
#undef ONE_SUBSCRIPT_BODIES
#undef SUBSCRIPT_
#undef SUBSCRIPT_V
#undef SUBSCRIPT_VK
op_AREAD1P: {
    double *e;
    if (!element1(o->aux, s[sp - 1], &e)) goto hand_back;
    sp--;
    s[sp - 1] = *e;  // in the place of the free entry
    NEXT;
}
op_AWRITE: {
    double *e = element(o->aux, s + sp - 2, o->count);
    if (!e) goto hand_back;
    *e = s[sp - 1];
    sp -= o->count + 2;
    NEXT;
}
op_AREAD2VV: {
    FETCH_VARIABLE(x, 0);
    FETCH_VARIABLE(y, 1);
    double *e;
    if (!element2(o->aux, x, y, &e)) goto hand_back;
    s[sp++] = *e;
    NEXT;
}
op_AREAD2P: {
    double *e;
    if (!element2(o->aux, s[sp - 2], s[sp - 1], &e)) goto hand_back;
    sp -= 2;
    s[sp - 1] = *e;  // in the place of the free entry
    NEXT;
}
op_AWRITE2VV: {
    FETCH_VARIABLE(x, 0);
    FETCH_VARIABLE(y, 1);
    FETCH(value, o->src[2]);
    double *e;
    if (!element2(o->aux, x, y, &e)) goto hand_back;
    *e = value;
    NEXT;
}
op_AWRITE2P: {
    double *e;
    if (!element2(o->aux, s[sp - 3], s[sp - 2], &e)) goto hand_back;
    *e = s[sp - 1];
    sp -= 4;
    NEXT;
}
op_AWRITE1P: {
    double *e;
    if (!element1(o->aux, s[sp - 2], &e)) goto hand_back;
    *e = s[sp - 1];
    sp -= 3;
    NEXT;
}
op_DECIDE:
    if (s[--sp] != 0) NEXT;
    goto decided_false;
op_SHORT: {
    bool truth = truncate_int32(s[sp - 1]) != 0;
    if (truth != (o->cmd->type == cmd::ORSHORT)) NEXT;  // not taken: the right operand follows
    s[sp] = s[sp - 1];
    sp++;
    if (o->go) GO(o->go);
    command *jump = o->cmd->next;
    return leave(s, sp, o->markers, o->texts, jump->type == cmd::QGOTO ? jump->jump_cache : o->cmd);
}
op_RESET:
    loop_skip_of(o->cmd)->operand = 1;
    NEXT;
op_FORSTEP: {
    command *skip = o->aux;
    // Bounds from, to, step: the last `count` of them read here, the others
    // from the stack.
    double bound[3];
    int folded = o->count, popped = 3 - folded;
    if (folded >= 3) {
        FETCH(from, o->src[0]);
        bound[0] = from;
    }
    if (folded >= 2) {
        FETCH(to, o->src[1]);
        bound[1] = to;
    }
    if (folded >= 1) {
        FETCH(step, o->src[2]);
        bound[2] = step;
    }
    double *v = variable_of(o->variable);
    if (!v) goto hand_back;
    for (int j = 0; j < popped; j++) bound[j] = s[sp - popped + j];
    sp -= popped;
    double from = bound[0], to = bound[1], step = bound[2];
    if (skip->operand) {  // the first pass: the loop starts at from
        skip->operand = 0;
        *v = from - step;
    }
    double value = *v + step;
    *v = value;
    if (for_in_range(from, to, step, value)) NEXT;
    goto left_loop;
}
// The FOR steps by form (fused_ops.h): each bound read as its form says,
// the step a constant for UP and DOWN (whose sign picks the comparisons).
#define BOUND_K(x, i, popped) double x = o->src[i].k;
#define BOUND_V(x, i, popped) FETCH_VARIABLE(x, i)
#define BOUND_S(x, i, popped) double x = s[sp - (popped) + (i)];
#define STEP_UP(x) double x = o->src[2].k;
#define STEP_DOWN(x) double x = o->src[2].k;
#define STEP_ANY(x) BOUND_V(x, 2, 0)
#define INSIDE_UP(from, to, step, value) for_in_range_up(from, to, value)
#define INSIDE_DOWN(from, to, step, value) for_in_range_down(from, to, value)
#define INSIDE_ANY(from, to, step, value) for_in_range(from, to, step, value)
#define FOR_BODIES(form, from_kind, to_kind, popped, direction)  \
    op_FOR_##form##_##direction: {                               \
        BOUND_##from_kind(from, 0, popped);                      \
        BOUND_##to_kind(to, 1, popped);                          \
        STEP_##direction(step);                                  \
        double *v = variable_of(o->variable);                    \
        if (!v) goto hand_back;                                  \
        sp -= popped;                                            \
        command *skip = o->aux;                                  \
        if (skip->operand) { /* the first pass: from from on */  \
            skip->operand = 0;                                   \
            *v = from - step;                                    \
        }                                                        \
        double value = *v + step;                                \
        *v = value;                                              \
        if (INSIDE_##direction(from, to, step, value)) NEXT;     \
        goto left_loop;                                          \
    }
    FOR_DIRECTIONS(FOR_FORMS, FOR_BODIES)
#undef FOR_BODIES
// At the end of the body the loop has had its first pass: its RESETSKIPONCE
// is right before the bounds, so the step at the head has run since (the
// jump right after the RESETSKIPONCE stays a jump to the head).
#define NEXT_BODIES(form, from_kind, to_kind, popped, direction) \
    op_NEXT_##form##_##direction: {                              \
        BOUND_##from_kind(from, 0, 0);                           \
        BOUND_##to_kind(to, 1, 0);                               \
        STEP_##direction(step);                                  \
        double *v = variable_of(o->variable);                    \
        if (!v) goto hand_back;                                  \
        double value = *v + step;                                \
        *v = value;                                              \
        if (INSIDE_##direction(from, to, step, value)) BACK_TO(o->go); \
        goto left_loop;                                          \
    }
    FOR_DIRECTIONS(FOR_LOOP_FORMS, NEXT_BODIES)
#undef NEXT_BODIES
#undef BOUND_K
#undef BOUND_V
#undef BOUND_S
#undef STEP_UP
#undef STEP_DOWN
#undef STEP_ANY
#undef INSIDE_UP
#undef INSIDE_DOWN
#undef INSIDE_ANY
left_loop:
    // The FOR step (in aux) found the variable past the bounds. (The `go`
    // of a NEXT_ step leads to its body.)
    if (o->target >= 0) GO_TO(o->target);
    {
        command *decide = o->aux->step_decide();
        command *out = decide->next;
        return leave(s, sp, o->markers, o->texts, out->type == cmd::QGOTO ? out->jump_cache : decide);
    }
op_GOSUB: {
    // As the GOSUB itself would: the return address names it.
    stackslot *ret = push();
    ret->type = stRETADD;
    ret->caller = o->cmd;
    if (endreason) return leave(s, 0, 0, 0, o->cmd->jump_cache);  // the stack overflowed
    NEXT;
}
op_RETURN: {
    stackslot *top = stackhead->next;
    if (stackhead == stackroot || top->type != stRETADD || top->caller != o->aux) goto hand_back;
    stackhead = top;
    NEXT;
}
op_CALL: {
    // The SUB is entered with the arguments; what lies below their free
    // entry goes onto the value stack for the caller, the return address
    // above it.
    int count = o->count;
    command *entry = enter_with_values(o->cmd, s + sp - count, count);
    if (!entry) goto hand_back;
    leave(s, sp - count - 1, o->markers, o->texts, entry);
    push_return_address(stRETADDCALL, o->cmd);
    // Straight on into the SUB's own fused code when it has been built; the
    // execution loop gets to see signals and the end of the run first.
    const fused_run *body = current->next->fused;
    if (!built(body) || pending_signal || endreason) return true;
    ops = o = body->ops;
    sp = 0;
    run = nullptr;
    goto *code_of[o->code];
}
op_EXIT: {
    double value = s[0];
    if (!returned(o->cmd)) goto hand_back;
    // Straight on in the code after the call when it has been built.
    const fused_run *after = current->fused;
    if (!built(after)) after = after == &not_fusable ? nullptr : note_return(current);
    if (after && !pending_signal && !endreason && take_entries(after, s)) {
        sp = after->entry_depth;
        s[sp - 1] = value;
        ops = o = after->ops;
        run = nullptr;
        goto *code_of[o->code];
    }
    hand_on_result(value);
    return true;
}
op_FUNC1:
    s[sp - 1] = pure_number(o->count, s[sp - 1], 0);
    NEXT;
op_FUNC2:
    sp--;
    s[sp - 1] = pure_number(o->count, s[sp - 1], s[sp]);
    NEXT;
op_TEXT: {
    qstring **v = variable_text(o->cmd);
    if (!v || !*v) goto hand_back;
    s[sp++] = text_slot(*v);
    NEXT;
}
op_TEXTK:
    s[sp++] = text_slot(static_cast<const qstring *>(o->cmd->payload));
    NEXT;
op_TFUNC1:
    s[sp - 1] = text_question(o->count, slot_text(s[sp - 1]), nullptr, 0);
    NEXT;
op_TFUNC2:
    sp--;
    s[sp - 1] = text_question(o->count, slot_text(s[sp - 1]), slot_text(s[sp]), 0);
    NEXT;
op_TFUNC3:
    sp -= 2;
    s[sp - 1] = text_question(o->count, slot_text(s[sp - 1]), slot_text(s[sp]), s[sp + 1]);
    NEXT;
op_CODEAT:
    sp -= 2;
    s[sp - 1] = code_at(slot_text(s[sp - 1]), s[sp], s[sp + 1]);
    NEXT;
op_TFUNC1S: {
    FETCH_TEXT(t, o->src[0]);
    s[sp++] = text_question(o->count, t, nullptr, 0);
    NEXT;
}
op_TFUNC3S: {
    FETCH_TEXT(t, o->src[0]);
    FETCH_TEXT(u, o->src[1]);
    FETCH(x, o->src[2]);
    s[sp++] = text_question(o->count, t, u, x);
    NEXT;
}
op_CODEATS: {
    FETCH_TEXT(t, o->src[0]);
    FETCH(p, o->src[1]);
    FETCH(n, o->src[2]);
    s[sp++] = code_at(t, p, n);
    NEXT;
}
op_SWMARK:
    s[sp++] = 1;
    NEXT;
op_CASE:
    s[sp - 1] = s[sp - 2] == s[sp - 1] ? 1.0 : 0.0;
    NEXT;
op_CASEKD:
    if (s[sp - 1] == o->k) NEXT;
    goto decided_false;
op_SWEND:
    sp = o->count;
    NEXT;
op_JUMP:
    GO(o->go);
op_END:
    return leave(s, sp, o->markers, o->texts, o->cmd->prev);
op_UNRUN:
    if (fused_run *here = running(ops); here->ends < REBUILD_AFTER && ++here->ends == REBUILD_AFTER)
        build_again(here);
    return leave(s, sp, o->markers, o->texts, o->cmd->prev);

#define ARITHMETIC_BODIES(name, result, allowed) \
    op_##name: {                                 \
        double l = s[sp - 2], r = s[sp - 1];     \
        if (!(allowed)) goto hand_back;          \
        sp--;                                    \
        s[sp - 1] = (result);                    \
        NEXT;                                    \
    }                                            \
    op_##name##K: {                              \
        double l = s[sp - 1], r = o->k;          \
        if (!(allowed)) goto hand_back;          \
        s[sp - 1] = (result);                    \
        NEXT;                                    \
    }                                            \
    op_##name##V: {                              \
        double *v = variable_of(o->cmd);         \
        if (!v) goto hand_back;                  \
        double l = s[sp - 1], r = *v;            \
        if (!(allowed)) goto hand_back;          \
        s[sp - 1] = (result);                    \
        NEXT;                                    \
    }                                            \
    op_##name##S: {                              \
        double *d = variable_of(o->aux);         \
        if (!d) goto hand_back;                  \
        double l = s[sp - 2], r = s[sp - 1];     \
        if (!(allowed)) goto hand_back;          \
        sp -= 2;                                 \
        *d = (result);                           \
        NEXT;                                    \
    }                                            \
    op_##name##KS: {                             \
        double *d = variable_of(o->aux);         \
        if (!d) goto hand_back;                  \
        double l = s[sp - 1], r = o->k;          \
        if (!(allowed)) goto hand_back;          \
        sp--;                                    \
        *d = (result);                           \
        NEXT;                                    \
    }                                            \
    op_##name##VS: {                             \
        double *v = variable_of(o->cmd);         \
        double *d = variable_of(o->aux);         \
        if (!v || !d) goto hand_back;            \
        double l = s[sp - 1], r = *v;            \
        if (!(allowed)) goto hand_back;          \
        sp--;                                    \
        *d = (result);                           \
        NEXT;                                    \
    }
    FUSED_ARITHMETIC(ARITHMETIC_BODIES)
#undef ARITHMETIC_BODIES

#define TWO_VARIABLE_BODIES(name, result, allowed)                                   \
    op_##name##VV: {                                                                 \
        double *v = variable_of(o->cmd), *w = variable_of(o->src[0].var);            \
        if (!v || !w) goto hand_back;                                                \
        double l = *v, r = *w;                                                       \
        if (!(allowed)) goto hand_back;                                              \
        s[sp++] = (result);                                                          \
        NEXT;                                                                        \
    }                                                                                \
    op_##name##VVS: {                                                                \
        double *v = variable_of(o->cmd), *w = variable_of(o->src[0].var);            \
        double *d = variable_of(o->aux);                                             \
        if (!v || !w || !d) goto hand_back;                                          \
        double l = *v, r = *w;                                                       \
        if (!(allowed)) goto hand_back;                                              \
        *d = (result);                                                               \
        NEXT;                                                                        \
    }
    FUSED_ARITHMETIC(TWO_VARIABLE_BODIES)
#undef TWO_VARIABLE_BODIES

#define COMPARISON_BODIES(name, result)      \
    op_##name: {                             \
        double l = s[sp - 2], r = s[sp - 1]; \
        sp--;                                \
        s[sp - 1] = (result) ? 1.0 : 0.0;    \
        NEXT;                                \
    }                                        \
    op_##name##K: {                          \
        double l = s[sp - 1], r = o->k;      \
        s[sp - 1] = (result) ? 1.0 : 0.0;    \
        NEXT;                                \
    }                                        \
    op_##name##V: {                          \
        double *v = variable_of(o->cmd);     \
        if (!v) goto hand_back;              \
        double l = s[sp - 1], r = *v;        \
        s[sp - 1] = (result) ? 1.0 : 0.0;    \
        NEXT;                                \
    }                                        \
    op_##name##D: {                          \
        double l = s[sp - 2], r = s[sp - 1]; \
        sp -= 2;                             \
        if (result) NEXT;                    \
        goto decided_false;                  \
    }                                        \
    op_##name##KD: {                         \
        double l = s[sp - 1], r = o->k;      \
        sp--;                                \
        if (result) NEXT;                    \
        goto decided_false;                  \
    }                                        \
    op_##name##VD: {                         \
        double *v = variable_of(o->cmd);     \
        if (!v) goto hand_back;              \
        double l = s[sp - 1], r = *v;        \
        sp--;                                \
        if (result) NEXT;                    \
        goto decided_false;                  \
    }
    FUSED_COMPARISONS(COMPARISON_BODIES)
#undef COMPARISON_BODIES

#define VARIABLE_CONSTANT_BODIES(name, result) \
    op_##name##VK: {                           \
        double *v = variable_of(o->cmd);       \
        if (!v) goto hand_back;                \
        double l = *v, r = o->k;               \
        s[sp++] = (result) ? 1.0 : 0.0;        \
        NEXT;                                  \
    }                                          \
    op_##name##VKD: {                          \
        double *v = variable_of(o->cmd);       \
        if (!v) goto hand_back;                \
        double l = *v, r = o->k;               \
        if (result) NEXT;                      \
        goto decided_false;                    \
    }                                          \
    op_##name##VV: {                           \
        double *v = variable_of(o->cmd);       \
        double *w = variable_of(o->src[0].var); \
        if (!v || !w) goto hand_back;          \
        double l = *v, r = *w;                 \
        s[sp++] = (result) ? 1.0 : 0.0;        \
        NEXT;                                  \
    }                                          \
    op_##name##VVD: {                          \
        double *v = variable_of(o->cmd);       \
        double *w = variable_of(o->src[0].var); \
        if (!v || !w) goto hand_back;          \
        double l = *v, r = *w;                 \
        if (result) NEXT;                      \
        goto decided_false;                    \
    }
    FUSED_COMPARISONS(VARIABLE_CONSTANT_BODIES)
#undef VARIABLE_CONSTANT_BODIES

decided_false:
    // The DECIDE (in aux) found its condition false.
    if (o->go) GO(o->go);
    {
        command *skipped = o->aux->next;
        return leave(s, sp, o->markers, o->texts, skipped->type == cmd::QGOTO ? skipped->jump_cache : o->aux);
    }

#undef FETCH
#undef FETCH_VARIABLE
#undef FETCH_TEXT
#undef GO_TO
#undef GO
#undef BACK_TO
#undef NEXT
hand_back:
    // The commands from this operation's first one on run themselves (and
    // report what they must).
    if (o == ops && run) return false;
    return leave(s, o->depth, o->markers, o->texts, o->cmd->prev);
}

}  // namespace

bool run_fused(command *start) {
    fused_run *run = start->fused;
    if (run == nullptr) {
        start->fused = &seen_once;
        return false;
    }
    if (run == &seen_once) {
        start->fused = &seen_twice;
        return false;
    }
    if (run == &seen_twice) {
        run = start->fused = build_fused(start);
        if (run == &not_fusable) return false;
    }
    return execute(run);
}

int fused_operations(const command *c) { return built(c->fused) ? c->fused->count : 0; }

void forget_fused(command *c, owned_blocks &owned) {
    if (built(c->fused)) owned.insert(c->fused);
    c->fused = nullptr;
}
