// Fused numeric code: the builder that turns the commands from a starting
// command on into compact operations, following jumps, FOR steps and
// decisions, and the loop that runs them. See fusion.h.
#include "runtime/fusion.h"

#include "builtins/operators.h"
#include "driver/driver.h"
#include "runtime/fast_paths.h"
#include "runtime/symbol.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

enum opcode : uint8_t {
    K,        // push the constant k
    V,        // push the variable of cmd (PUSHDBLSYM)
    ADD, SUB, MUL, DIV, POW, NEG,
    LT, GT, LE, GE, EQ, NE,
    AND, OR, NOT,
    ST,       // pop into the variable of cmd (POPDBLSYM)
    FREE,     // the free entry of an element access
    AREAD,    // pop `count` subscripts and the free entry, push the element
    AWRITE,   // pop the value, `count` subscripts and the free entry, store
    DECIDE,   // pop; true goes on, false goes to `target` (or leaves)
    SHORT,    // ANDSHORT / ORSHORT: when taken, push the value again and go to `target` (or leave)
    RESET,    // RESETSKIPONCE: the FOR loop's next SKIPONCE skips
    FORSTEP,  // SKIPONCE of a FOR loop: pop the bounds, step; inside goes on, outside to `target` (or leaves)
    JUMP,     // go to `target` (a loop back)
    END,      // leave to run cmd
};

struct op {
    opcode code;
    uint8_t depth;     // numbers on the local stack before this operation
    uint16_t count;    // subscripts of AREAD / AWRITE
    uint32_t markers;  // which of those are free entries
    int target;        // operation to go to, -1 to leave
    command *cmd;      // the command done (END: the command to run next)
    double k;
};

}  // namespace

struct fused_run {
    int count;
    op ops[1];
};

fused_run not_fusable;

namespace {

constexpr int MAX_OPS = 256;
constexpr int MAX_DEPTH = 32;
constexpr long OPS_BUDGET = 2000000;  // over the whole run, so memory stays bounded
long ops_built = 0;

fused_run seen_once, seen_twice;

bool is_idle(int type) {
    switch (type) {
    case cmd::LABEL:
    case cmd::cSUBLINK:
    case cmd::NOP:
    case cmd::BREAK_HERE:
    case cmd::CONTINUE_HERE:
    case cmd::CONTINUE_CORRECTION:
    case cmd::BREAK_MARK:
    case cmd::USER_FUNCTION:
    case cmd::END_FUNCTION:
    case cmd::DOCU:
    case cmd::DATA: return true;
    default: return false;
    }
}

opcode binary_code(int type) {
    switch (type) {
    case cmd::DBLADD: return ADD;
    case cmd::DBLMIN: return SUB;
    case cmd::DBLMUL: return MUL;
    case cmd::DBLDIV: return DIV;
    case cmd::DBLPOW: return POW;
    case cmd::LT: return LT;
    case cmd::GT: return GT;
    case cmd::LE: return LE;
    case cmd::GE: return GE;
    case cmd::EQ: return EQ;
    case cmd::NE: return NE;
    case cmd::AND: return AND;
    case cmd::OR: return OR;
    default: return END;
    }
}

// ------------------------------------------------------------- building

// The state of the local stack at a point of the code.
struct shape {
    int depth = 0;
    uint32_t markers = 0;
    bool operator==(const shape &o) const { return depth == o.depth && markers == o.markers; }
    // The top n entries are numbers (no free entry among them).
    bool numbers(int n) const {
        if (depth < n) return false;
        for (int i = depth - n; i < depth; i++)
            if (markers & (1u << i)) return false;
        return true;
    }
    bool marker_at(int i) const { return i >= 0 && (markers & (1u << i)); }
    void pop(int n) {
        depth -= n;
        markers &= depth >= 32 ? ~0u : (1u << depth) - 1;
    }
};

// A place the code still has to go on at: an operation whose target is
// open, and the command and stack shape there.
struct pending {
    int site;
    command *at;
    shape state;
};

struct builder {
    command *start;
    op ops[MAX_OPS];
    int n = 0;
    // Commands compiled so far, with the operation and shape at each.
    command *seen[MAX_OPS * 4];
    int seen_op[MAX_OPS * 4];
    shape seen_shape[MAX_OPS * 4];
    int seen_count = 0;
    pending work[MAX_OPS];
    int work_count = 0;

    int find_seen(command *c) const {
        for (int i = 0; i < seen_count; i++)
            if (seen[i] == c) return i;
        return -1;
    }

    op &emit(opcode code, command *c, const shape &s) {
        op &o = ops[n++];
        o.code = code;
        o.depth = uint8_t(s.depth);
        o.markers = s.markers;
        o.count = 0;
        o.target = -1;
        o.cmd = c;
        o.k = 0;
        return o;
    }

    // Where the code goes on after a resolved GOTO to c's target, or NULL.
    static command *after_jump(command *c) {
        if (c->type != cmd::QGOTO || !c->jump_cache) return nullptr;
        return c->jump_cache->next;
    }

    void later(int site, command *at, const shape &s) {
        if (at && at != cmdhead && work_count < MAX_OPS) work[work_count++] = {site, at, s};
    }

    // Compiles straight on from c with the shape s until the code ends,
    // leaves, or meets code already compiled.
    void path(command *c, shape s);
    // One command; false ends the path (an END or JUMP has been emitted).
    bool step(command *&c, shape &s);
    bool build();
};

bool builder::step(command *&c, shape &s) {
    switch (c->type) {
    case cmd::PUSHDBL:
    case cmd::PUSHDBLSYM:
    case cmd::PUSHFREE: {
        if (s.depth >= MAX_DEPTH) return false;
        if (c->type == cmd::PUSHDBLSYM && !c->name) return false;
        opcode code = c->type == cmd::PUSHDBL ? K : c->type == cmd::PUSHDBLSYM ? V : FREE;
        emit(code, c, s).k = c->value;
        if (code == FREE) s.markers |= 1u << s.depth;
        s.depth++;
        c = c->next;
        return true;
    }
    case cmd::DBLADD:
    case cmd::DBLMIN:
    case cmd::DBLMUL:
    case cmd::DBLDIV:
    case cmd::DBLPOW:
    case cmd::LT:
    case cmd::GT:
    case cmd::LE:
    case cmd::GE:
    case cmd::EQ:
    case cmd::NE:
    case cmd::AND:
    case cmd::OR:
        if (!s.numbers(2)) return false;
        emit(binary_code(c->type), c, s);
        s.pop(1);
        c = c->next;
        return true;
    case cmd::NEGATE:
    case cmd::NOT:
        if (!s.numbers(1)) return false;
        emit(c->type == cmd::NEGATE ? NEG : NOT, c, s);
        c = c->next;
        return true;
    case cmd::POPDBLSYM:
        if (!s.numbers(1) || !c->name) return false;
        emit(ST, c, s);
        s.pop(1);
        c = c->next;
        return true;
    case cmd::DOARRAY: {
        int count = c->operand, mode = c->extra;
        int values = mode == 1 ? count + 1 : count;
        if ((mode != 0 && mode != 1) || count < 1 || !c->name || !s.numbers(values) ||
            !s.marker_at(s.depth - values - 1))
            return false;
        emit(mode == 0 ? AREAD : AWRITE, c, s).count = uint16_t(count);
        s.pop(values + 1);
        if (mode == 0) s.depth++;
        c = c->next;
        return true;
    }
    case cmd::DECIDE: {
        command *skipped = c->next;
        if (!s.numbers(1) || skipped == cmdhead || skipped->next == cmdhead) return false;
        emit(DECIDE, c, s);
        s.pop(1);
        later(n - 1, after_jump(skipped), s);
        c = skipped->next;
        return true;
    }
    case cmd::ANDSHORT:
    case cmd::ORSHORT: {
        command *jump = c->next;
        if (!s.numbers(1) || jump == cmdhead || jump->next == cmdhead || s.depth >= MAX_DEPTH) return false;
        emit(SHORT, c, s);
        shape taken = s;
        taken.depth++;
        later(n - 1, after_jump(jump), taken);
        c = jump->next;
        return true;
    }
    case cmd::RESETSKIPONCE:
        if (!loop_skip_of(c)) return false;
        emit(RESET, c, s);
        c = c->next;
        return true;
    case cmd::SKIPONCE: {
        if (!s.numbers(3) || c->next->type != cmd::QGOTO || !prepare_loop_step(c)) return false;
        auto *decide = static_cast<command *>(c->symbol_cache);
        command *out = decide->next;
        if (out == cmdhead || out->next == cmdhead) return false;
        emit(FORSTEP, c, s);
        s.pop(3);
        later(n - 1, after_jump(out), s);
        c = out->next;
        return true;
    }
    case cmd::QGOTO:
        c = after_jump(c);
        return c != nullptr && c != cmdhead;
    default:
        return false;
    }
}

void builder::path(command *c, shape s) {
    for (;;) {
        while (c != cmdhead && is_idle(c->type)) c = c->next;
        int known = find_seen(c);
        if (known >= 0) {
            // Code already compiled: go there when the stack has the same
            // shape (a loop back), else leave to run it.
            if (seen_shape[known] == s) {
                emit(JUMP, c, s).target = seen_op[known];
                return;
            }
            emit(END, c, s);
            return;
        }
        if (c == cmdhead || n >= MAX_OPS - 2 || seen_count >= MAX_OPS * 4) {
            emit(END, c, s);
            return;
        }
        seen[seen_count] = c;
        seen_op[seen_count] = n;
        seen_shape[seen_count] = s;
        seen_count++;
        command *at = c;
        if (!step(c, s)) {
            emit(END, at, s);
            return;
        }
        if (c == nullptr || c == cmdhead) {
            emit(END, cmdhead, s);
            return;
        }
    }
}

bool builder::build() {
    path(start, shape{});
    // Open targets: join code already compiled, or compile on from there
    // while there is room; the rest leave.
    for (int w = 0; w < work_count; w++) {
        pending &p = work[w];
        command *at = p.at;
        while (at != cmdhead && is_idle(at->type)) at = at->next;
        int known = find_seen(at);
        if (known >= 0) {
            if (seen_shape[known] == p.state) ops[p.site].target = seen_op[known];
            continue;
        }
        if (n >= MAX_OPS - 16) continue;
        ops[p.site].target = n;
        path(at, p.state);
    }
    // Worth it only when it does more than push a few numbers.
    int doing = 0;
    for (int i = 0; i < n; i++)
        if (ops[i].code != K && ops[i].code != V && ops[i].code != FREE && ops[i].code != END) doing++;
    return doing > 0;
}

fused_run *build(command *start) {
    if (ops_built > OPS_BUDGET || !start->prev) return &not_fusable;
    auto *b = static_cast<builder *>(std::malloc(sizeof(builder)));
    if (!b) return &not_fusable;
    b->start = start;
    b->n = b->seen_count = b->work_count = 0;
    fused_run *run = &not_fusable;
    if (b->build()) {
        size_t size = sizeof(fused_run) + sizeof(op) * size_t(b->n);
        run = static_cast<fused_run *>(std::malloc(size));
        if (run) {
            run->count = b->n;
            std::memcpy(run->ops, b->ops, sizeof(op) * size_t(b->n));
            ops_built += b->n;
        } else {
            run = &not_fusable;
        }
    }
    std::free(b);
    return run;
}

// -------------------------------------------------------------- running

constexpr double SMALLEST_NORMAL = 2.2250738585072014e-308;

// Hands over to the execution loop: the local numbers go onto the value
// stack (free entries as free entries) and the loop goes on after `at`.
bool leave(const double *s, int depth, uint32_t markers, command *at) {
    for (int i = 0; i < depth; i++) {
        if (markers & (1u << i))
            push()->type = stFREE;
        else
            push_num(s[i]);
    }
    current = at;
    return true;
}

// The element of a numeric array named by the subscripts on top of s
// (the last one on top), or NULL when the commands must do it (and report).
double *element(command *c, const double *top, int count) {
    auto *sym = static_cast<symbol *>(c->symbol_cache);
    if (!sym) return nullptr;
    array *a = sym->arr;
    if (!a || a->type != 'd' || a->subscripts != count) return nullptr;
    long offset = 0, multiplier = 1;
    for (int k = 0; k < count; k++) {
        double x = top[-k];
        int extent = a->extents[k];
        if (!(x > -1.0 && x < extent)) return nullptr;
        offset += multiplier * long(x);
        multiplier *= extent;
    }
    return number_elements(a) + offset;
}

bool in_loop_range(double from, double to, double step, double v) {
    return (step >= 0 && from <= v && v <= to) || (step <= 0 && to <= v && v <= from);
}

// The variable of a V or ST operation (or of a FOR step's first command).
inline double *variable_of(command *c) {
    auto *cached = static_cast<double *>(c->symbol_cache);
    return cached ? cached : variable_number(c);
}

// Runs the operations. Each one ends by jumping straight to the code of the
// next (NEXT), so that every operation has a jump of its own to predict.
bool execute(const fused_run *run) {
    static void *const code_of[] = {
        &&op_K, &&op_V, &&op_ADD, &&op_SUB, &&op_MUL, &&op_DIV, &&op_POW, &&op_NEG,
        &&op_LT, &&op_GT, &&op_LE, &&op_GE, &&op_EQ, &&op_NE, &&op_AND, &&op_OR, &&op_NOT,
        &&op_ST, &&op_FREE, &&op_AREAD, &&op_AWRITE, &&op_DECIDE, &&op_SHORT, &&op_RESET,
        &&op_FORSTEP, &&op_JUMP, &&op_END,
    };
    static_assert(sizeof code_of / sizeof code_of[0] == END + 1, "one label per operation");
    double s[MAX_DEPTH];
    int sp = 0;
    const op *ops = run->ops;
    const op *o = ops;

#define NEXT goto *code_of[(++o)->code]
// Goes to operation t. On the way back (a loop) the execution loop gets to
// see signals and the end of the run, at the command of that operation.
#define GO_TO(t)                                                           \
    do {                                                                   \
        const op *to_op = ops + (t);                                       \
        if (to_op <= o && (pending_signal || endreason))                   \
            return leave(s, sp, to_op->markers, to_op->cmd->prev);         \
        o = to_op;                                                         \
        goto *code_of[o->code];                                            \
    } while (0)
#define BINARY(expr)      \
    sp--;                 \
    s[sp - 1] = (expr);   \
    NEXT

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
op_ADD: BINARY(s[sp - 1] + s[sp]);
op_SUB: BINARY(s[sp - 1] - s[sp]);
op_MUL: BINARY(s[sp - 1] * s[sp]);
op_DIV:
    if (!(std::fabs(s[sp - 1]) >= SMALLEST_NORMAL)) goto hand_back;  // DBLDIV reports it
    BINARY(s[sp - 1] / s[sp]);
op_POW:
    if (!real_power(s[sp - 2], s[sp - 1])) goto hand_back;
    BINARY(std::pow(s[sp - 1], s[sp]));
op_NEG:
    s[sp - 1] = -s[sp - 1];
    NEXT;
op_LT: BINARY(s[sp - 1] < s[sp] ? 1.0 : 0.0);
op_GT: BINARY(s[sp - 1] > s[sp] ? 1.0 : 0.0);
op_LE: BINARY(s[sp - 1] <= s[sp] ? 1.0 : 0.0);
op_GE: BINARY(s[sp - 1] >= s[sp] ? 1.0 : 0.0);
op_EQ: BINARY(s[sp - 1] == s[sp] ? 1.0 : 0.0);
op_NE: BINARY(!(s[sp - 1] == s[sp]) ? 1.0 : 0.0);
op_AND: BINARY((truncate_int32(s[sp - 1]) && truncate_int32(s[sp])) ? 1.0 : 0.0);
op_OR: BINARY((truncate_int32(s[sp - 1]) || truncate_int32(s[sp])) ? 1.0 : 0.0);
op_NOT:
    s[sp - 1] = truncate_int32(s[sp - 1]) == 0 ? 1.0 : 0.0;
    NEXT;
op_ST: {
    double *v = variable_of(o->cmd);
    if (!v) goto hand_back;
    *v = s[--sp];
    NEXT;
}
op_FREE:
    s[sp++] = 0;
    NEXT;
op_AREAD: {
    double *e = element(o->cmd, s + sp - 1, o->count);
    if (!e) goto hand_back;
    sp -= o->count;
    s[sp - 1] = *e;  // in the place of the free entry
    NEXT;
}
op_AWRITE: {
    double *e = element(o->cmd, s + sp - 2, o->count);
    if (!e) goto hand_back;
    *e = s[sp - 1];
    sp -= o->count + 2;
    NEXT;
}
op_DECIDE:
    if (s[--sp] != 0) NEXT;
    if (o->target >= 0) GO_TO(o->target);
    {
        command *skipped = o->cmd->next;
        return leave(s, sp, o->markers, skipped->type == cmd::QGOTO ? skipped->jump_cache : o->cmd);
    }
op_SHORT: {
    bool truth = truncate_int32(s[sp - 1]) != 0;
    if (truth != (o->cmd->type == cmd::ORSHORT)) NEXT;  // not taken: the right operand follows
    s[sp] = s[sp - 1];
    sp++;
    if (o->target >= 0) GO_TO(o->target);
    command *jump = o->cmd->next;
    return leave(s, sp, o->markers, jump->type == cmd::QGOTO ? jump->jump_cache : o->cmd);
}
op_RESET:
    loop_skip_of(o->cmd)->operand = 1;
    NEXT;
op_FORSTEP: {
    command *skip = o->cmd;
    double *v = variable_of(static_cast<command *>(skip->jump_cache));
    if (!v) goto hand_back;
    double step = s[sp - 1], to = s[sp - 2], from = s[sp - 3];
    sp -= 3;
    if (skip->operand) {  // the first pass: the loop starts at from
        skip->operand = 0;
        *v = from - step;
    }
    double value = *v + step;
    *v = value;
    if (in_loop_range(from, to, step, value)) NEXT;
    if (o->target >= 0) GO_TO(o->target);
    auto *decide = static_cast<command *>(skip->symbol_cache);
    command *out = decide->next;
    return leave(s, sp, o->markers, out->type == cmd::QGOTO ? out->jump_cache : decide);
}
op_JUMP:
    GO_TO(o->target);
op_END:
    return leave(s, sp, o->markers, o->cmd->prev);

#undef BINARY
#undef GO_TO
#undef NEXT
hand_back:
    // The command of this operation runs itself (and reports what it must).
    if (o == ops) return false;
    return leave(s, o->depth, o->markers, o->cmd->prev);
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
        run = start->fused = build(start);
        if (run == &not_fusable) return false;
    }
    return execute(run);
}
