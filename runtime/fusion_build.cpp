// Building fused numeric code: the commands from a starting command on are
// compiled into operations (following resolved jumps, FOR steps and both
// ways of decisions while there is room), and then pushes are folded into
// the operations that use them. See fusion.h.
#include "builtins/builtins.h"
#include "runtime/calls.h"
#include "runtime/fused_ops.h"
#include "runtime/fusion.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"

#include <cstdlib>
#include <cstring>
#include <new>

using namespace fusion;

namespace {

constexpr int MAX_OPS = 256;
constexpr long OPS_BUDGET = 2000000;  // over the whole run, so memory stays bounded
long ops_built = 0;

// Commands that resolve themselves when they first run (the code may be
// built again once they have).
bool unresolved(const command *c) {
    switch (c->type) {
    case cmd::FUNCTION_OR_ARRAY:
    case cmd::STRINGFUNCTION_OR_ARRAY:
    case cmd::GOTO:
    case cmd::GOSUB:
    case cmd::CALL: return true;
    case cmd::DOARRAY: return c->operand < 0 || !c->symbol_cache;
    default: return false;
    }
}

// Kinds the execution loop passes over without doing anything.
bool is_idle(int type) {
    switch (type) {
        IDLE_KINDS return true;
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
    case cmd::AND: return AND;
    case cmd::OR: return OR;
    case cmd::LT: return LT;
    case cmd::GT: return GT;
    case cmd::LE: return LE;
    case cmd::GE: return GE;
    case cmd::EQ: return EQ;
    case cmd::NE: return NE;
    default: return END;
    }
}

// Arithmetic codes come in sixes (plain, K, V, S, KS, VS), comparisons too
// (plain, K, V, D, KD, VD), in the order of fused_ops.h.
bool is_arithmetic(opcode c) { return c >= ADD && c < LT && (c - ADD) % 6 == 0; }
bool is_comparison(opcode c) { return c >= LT && c < LTVK && (c - LT) % 6 == 0; }
// The VK form of a plain comparison code (VKD, VV and VVD right after it).
opcode variable_constant(opcode c) { return opcode(LTVK + (c - LT) / 6 * 4); }
bool is_push(const op &o) { return o.code == K || o.code == V; }

// A variable plus or minus a constant (V, K, ADD or SUB), and the constant
// added (x - k is x + -k exactly).
bool is_offset(const op *o) { return o[0].code == V && o[1].code == K && (o[2].code == ADD || o[2].code == SUB); }
double offset_of(const op *o) { return o[2].code == ADD ? o[1].k : -o[1].k; }

// The FOR_ step for the `folded` pushes of its last bounds at `pushes`
// (the others popped): by whether the start and end are constants,
// variables or popped, and by the sign of a constant step. A step of 0 or
// NaN stays a FORSTEP.
opcode for_step_code(const op *pushes, int folded) {
    const op &step = pushes[folded - 1];
    if (step.code == K && !(step.k > 0 || step.k < 0)) return FORSTEP;
    int direction = step.code == V ? 2 : step.k > 0 ? 0 : 1;
    int form;
    if (folded == 3)
        form = (pushes[0].code == V ? 2 : 0) + (pushes[1].code == V ? 1 : 0);
    else if (folded == 2)
        form = pushes[0].code == V ? 5 : 4;
    else
        form = 6;
    return opcode(FOR_KK_UP + direction * FOR_FORM_COUNT + form);
}

bool is_for_step(opcode c) { return c >= FOR_KK_UP && c < FOR_KK_UP + 3 * FOR_FORM_COUNT; }

// The NEXT_ form of a FOR_ step at the end of its loop, or END when its
// form has popped bounds.
opcode loop_step_code(opcode head) {
    int direction = (head - FOR_KK_UP) / FOR_FORM_COUNT, form = (head - FOR_KK_UP) % FOR_FORM_COUNT;
    if (form >= FOR_LOOP_FORM_COUNT) return END;
    return opcode(NEXT_KK_UP + direction * FOR_LOOP_FORM_COUNT + form);
}

source source_of(const op &push) { return push.code == V ? source{push.cmd, 0} : source{nullptr, push.k}; }

bool is_text_push(const op &o) { return o.code == TEXT || o.code == TEXTK; }

source text_source_of(const op &push) {
    if (push.code == TEXT) return source{push.cmd, 0};
    return source{nullptr, text_slot(static_cast<const qstring *>(push.cmd->payload))};
}

// ------------------------------------------------------------ compiling

// The state of the local stack at a point of the code.
struct shape {
    int depth = 0;
    uint32_t markers = 0;   // free entries and SWITCH marks
    uint32_t switches = 0;  // which markers are SWITCH marks
    uint32_t texts = 0;     // texts (no markers)
    bool operator==(const shape &o) const {
        return depth == o.depth && markers == o.markers && switches == o.switches && texts == o.texts;
    }
    // The top n entries are numbers (no free entry or text among them).
    bool numbers(int n) const {
        if (depth < n) return false;
        for (int i = depth - n; i < depth; i++)
            if ((markers | texts) & (1u << i)) return false;
        return true;
    }
    // The top entries have the kinds of `kinds`, 's' a text and 'x' a number.
    bool kinds(const char *kinds) const {
        int n = int(std::strlen(kinds));
        if (depth < n) return false;
        for (int i = 0; i < n; i++) {
            uint32_t bit = 1u << (depth - n + i);
            if ((markers & bit) || ((texts & bit) != 0) != (kinds[i] == 's')) return false;
        }
        return true;
    }
    bool marker_at(int i) const { return i >= 0 && (markers & (1u << i)); }
    // The position of the topmost marker, -1 when there is none.
    int top_marker() const {
        for (int i = depth - 1; i >= 0; i--)
            if (markers & (1u << i)) return i;
        return -1;
    }
    void pop(int n) {
        depth -= n;
        uint32_t below = depth >= 32 ? ~0u : (1u << depth) - 1;
        markers &= below;
        switches &= below;
        texts &= below;
    }
};

// A place the code still has to go on at: an operation whose target is
// open, and the command, stack shape and subroutine there.
struct pending {
    int site;
    command *at;
    shape state;
    command *gosub;
};

struct builder {
    command *start;
    op ops[MAX_OPS];
    int n = 0;
    // Commands compiled so far, with the operation, stack shape and the
    // GOSUB whose subroutine they ran in (NULL outside) at each. The code of
    // a subroutine is compiled once for each GOSUB, as it returns there.
    command *seen[MAX_OPS * 4];
    int seen_op[MAX_OPS * 4];
    shape seen_shape[MAX_OPS * 4];
    command *seen_gosub[MAX_OPS * 4];
    int seen_count = 0;
    pending work[MAX_OPS];
    int work_count = 0;
    command *gosub = nullptr;  // the GOSUB of the subroutine being compiled, NULL outside

    int find_seen(command *c) const {
        for (int i = 0; i < seen_count; i++)
            if (seen[i] == c && seen_gosub[i] == gosub) return i;
        return -1;
    }

    op &emit(opcode code, command *c, const shape &s) {
        op &o = ops[n++];
        std::memset(&o, 0, sizeof o);
        o.code = code;
        o.depth = uint8_t(s.depth);
        o.markers = s.markers;
        o.texts = s.texts;
        o.target = -1;
        o.cmd = o.aux = c;
        return o;
    }

    // Where the code goes on after a resolved GOTO (a BREAK is resolved
    // first), or NULL.
    static command *after_jump(command *c) {
        resolve_break(c);
        if (c->type != cmd::QGOTO || !c->jump_cache) return nullptr;
        return c->jump_cache->next;
    }

    void later(int site, command *at, const shape &s) {
        if (at && at != cmdhead && work_count < MAX_OPS) work[work_count++] = {site, at, s, gosub};
    }

    // Compiles straight on from c with the shape s until the code ends,
    // leaves, or meets code already compiled.
    void path(command *c, shape s);
    // One command; false ends the path.
    bool step(command *&c, shape &s);
    bool build(const shape &entry);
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
    case cmd::PUSHSTRSYM:
    case cmd::PUSHSTR:
        // Texts read in place, for the questions about them below.
        if (s.depth >= MAX_DEPTH || (c->type == cmd::PUSHSTRSYM && !c->name)) return false;
        emit(c->type == cmd::PUSHSTR ? TEXTK : TEXT, c, s);
        s.texts |= 1u << s.depth;
        s.depth++;
        c = c->next;
        return true;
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
        if (c->type == cmd::NEGATE && n > 0 && ops[n - 1].code == K && ops[n - 1].cmd == c->prev) {
            // A negative constant (its sign is an operation of its own).
            ops[n - 1].k = -ops[n - 1].k;
            c = c->next;
            return true;
        }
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
        int count = c->operand, mode = c->access_mode();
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
        command *decide = c->step_decide();
        command *out = decide->next;
        if (out == cmdhead || out->next == cmdhead) return false;
        emit(FORSTEP, c, s).variable = c->jump_cache;
        s.pop(3);
        later(n - 1, after_jump(out), s);
        c = out->next;
        return true;
    }
    case cmd::PUSH_SWITCH_MARK:
        if (s.depth >= MAX_DEPTH) return false;
        emit(SWMARK, c, s);
        s.markers |= 1u << s.depth;
        s.switches |= 1u << s.depth;
        s.depth++;
        c = c->next;
        return true;
    case cmd::SWITCH_COMPARE:
        // The case value on top, the SWITCH's number right above its mark.
        if (s.depth < 3 || !s.numbers(2) || !(s.switches & (1u << (s.depth - 3)))) return false;
        emit(CASE, c, s);
        c = c->next;
        return true;
    case cmd::CLEAN_SWITCH_MARK: {
        // The end of a SWITCH (not a RETURN out of one): down to its mark.
        int mark = s.top_marker();
        if (c->operand != 0 || c->extra != 0 || mark < 0 || !(s.switches & (1u << mark))) return false;
        emit(SWEND, c, s).count = uint16_t(mark);
        s.pop(s.depth - mark);
        c = c->next;
        return true;
    }
    case cmd::QGOTO:
    case cmd::BREAK:
    case cmd::MINOR_BREAK:
        c = after_jump(c);
        return c != nullptr && c != cmdhead;
    case cmd::QGOSUB:
        // Subroutines one level deep, entered with nothing on the local
        // stack (the return address goes onto the value stack).
        if (gosub || s.depth != 0 || !c->jump_cache || c->next == cmdhead) return false;
        emit(GOSUB, c, s);
        gosub = c;
        c = c->jump_cache->next;
        return c != cmdhead;
    case cmd::RETURN: {
        if (!gosub || s.depth != 0) return false;
        emit(RETURN, c, s).aux = gosub;
        c = gosub->next;
        gosub = nullptr;
        return true;
    }
    case cmd::FUNCTION: {
        if (c->operand == fn::MID_S && c->next->type == cmd::FUNCTION && c->next->operand == fn::ASC &&
            s.kinds("sxx")) {
            emit(CODEAT, c, s).aux = c->next;
            s.pop(3);
            s.depth++;
            c = c->next->next;
            return true;
        }
        if (const char *kinds = text_question_arguments(c->operand)) {
            int count = int(std::strlen(kinds));
            if (!s.kinds(kinds)) return false;
            emit(count == 1 ? TFUNC1 : count == 2 ? TFUNC2 : TFUNC3, c, s).count = uint16_t(c->operand);
            s.pop(count);
            s.depth++;
            c = c->next;
            return true;
        }
        int count = pure_number_arguments(c->operand);
        if (count == 0 || !s.numbers(count)) return false;
        emit(count == 1 ? FUNC1 : FUNC2, c, s).count = uint16_t(c->operand);
        s.pop(count);
        s.depth++;
        c = c->next;
        return true;
    }
    case cmd::QCALL: {
        // Its arguments are the numbers and texts above the topmost free
        // entry.
        int count = 0;
        while (count < s.depth && !s.marker_at(s.depth - 1 - count)) count++;
        uint32_t texts = count ? s.texts >> (s.depth - count) : 0;
        if (count < s.depth && takes_arguments(c, count, texts)) emit(CALL, c, s).count = uint16_t(count);
        return false;  // the code goes on in the SUB
    }
    case cmd::CLEARREFS:
        // The exit of a SUB returning the one number computed.
        if (s.depth == 1 && s.numbers(1) && exits_with_number(c)) emit(EXIT, c, s);
        return false;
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
        seen_gosub[seen_count] = gosub;
        seen_count++;
        command *at = c;
        if (!step(c, s)) {
            emit(unresolved(at) ? UNRUN : END, at, s);
            return;
        }
        if (c == nullptr || c == cmdhead) {
            emit(END, cmdhead, s);
            return;
        }
    }
}

bool builder::build(const shape &entry) {
    gosub = nullptr;
    path(start, entry);
    // Open targets: join code already compiled, or compile on from there
    // while there is room; the rest leave.
    for (int w = 0; w < work_count; w++) {
        pending p = work[w];
        command *at = p.at;
        gosub = p.gosub;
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
        if (ops[i].code != K && ops[i].code != V && ops[i].code != FREE && ops[i].code != TEXT &&
            ops[i].code != TEXTK && ops[i].code != END && ops[i].code != UNRUN)
            doing++;
    return doing > 0;
}

// -------------------------------------------------------------- folding

// Folds pushes into the operation after them. A fold covers several
// operations, so none but the first may be a jump target; the folded
// operation keeps the first one's command and stack shape, which is where
// it hands back when it cannot go on (the commands then run from there).
struct folder {
    const op *in;
    int n;
    bool target[MAX_OPS] = {};
    int map[MAX_OPS];
    op out[MAX_OPS];
    int m = 0;

    folder(const op *ops, int count) : in(ops), n(count) {
        target[0] = true;
        for (int i = 0; i < n; i++)
            if (ops[i].target >= 0) target[ops[i].target] = true;
    }

    // Operations i+1 .. i+len-1 exist and none is a jump target.
    bool inner_free(int i, int len) const {
        if (i + len > n) return false;
        for (int j = i + 1; j < i + len; j++)
            if (target[j]) return false;
        return true;
    }

    // The operation that starts a fold at i, covering `len` operations.
    op &start_fold(int i, int len, opcode code, const op &work) {
        op &f = out[m++];
        f = work;
        f.code = code;
        f.cmd = in[i].cmd;
        f.depth = in[i].depth;
        f.markers = in[i].markers;
        f.texts = in[i].texts;
        map[i] = m - 1;
        for (int j = i + 1; j < i + len; j++) map[j] = -1;
        return f;
    }

    // Tries the folds at i; the number of operations folded, 0 for none.
    int fold_at(int i);
    int run();
    // A jump back to a FOR step with all its bounds read directly, at the
    // end of the loop's body, becomes a copy of the step (NEXT_), which goes
    // on in the body from there.
    void close_loops();
};

int folder::fold_at(int i) {
    const op &a = in[i];
    // Questions about texts and numbers that are read directly.
    if (is_text_push(a)) {
        if (inner_free(i, 2) && in[i + 1].code == TFUNC1) {
            start_fold(i, 2, TFUNC1S, in[i + 1]).src[0] = text_source_of(a);
            return 2;
        }
        if (inner_free(i, 4) && is_push(in[i + 1]) && is_push(in[i + 2]) && in[i + 3].code == CODEAT) {
            op &f = start_fold(i, 4, CODEATS, in[i + 3]);
            f.src[0] = text_source_of(a);
            f.src[1] = source_of(in[i + 1]);
            f.src[2] = source_of(in[i + 2]);
            return 4;
        }
        if (inner_free(i, 4) && is_text_push(in[i + 1]) && is_push(in[i + 2]) && in[i + 3].code == TFUNC3) {
            op &f = start_fold(i, 4, TFUNC3S, in[i + 3]);
            f.src[0] = text_source_of(a);
            f.src[1] = text_source_of(in[i + 1]);
            f.src[2] = source_of(in[i + 2]);
            return 4;
        }
    }
    // FOR bounds: up to three pushes right before the step.
    if (is_push(a)) {
        for (int k = 1; k <= 3 && inner_free(i, k + 1); k++) {
            if (in[i + k].code == FORSTEP) {
                op &f = start_fold(i, k + 1, for_step_code(in + i, k), in[i + k]);
                f.count = uint16_t(k);
                for (int j = 0; j < k; j++) f.src[3 - k + j] = source_of(in[i + j]);
                return k + 1;
            }
            if (!is_push(in[i + k])) break;
        }
    }
    // a(x) and a(x) = y with one subscript: the free entry, the pushes, the
    // access; a(v + k) and a(v - k) likewise.
    if (a.code == FREE && inner_free(i, 3) && is_push(in[i + 1]) && in[i + 2].code == AREAD && in[i + 2].count == 1) {
        op &f = start_fold(i, 3, in[i + 1].code == V ? AREAD1V : AREAD1, in[i + 2]);
        f.src[0] = source_of(in[i + 1]);
        return 3;
    }
    if (a.code == FREE && inner_free(i, 4) && is_push(in[i + 1]) && is_push(in[i + 2]) && in[i + 3].code == AWRITE &&
        in[i + 3].count == 1) {
        op &f = start_fold(i, 4, in[i + 1].code == V ? AWRITE1V : AWRITE1, in[i + 3]);
        f.src[0] = source_of(in[i + 1]);
        f.src[1] = source_of(in[i + 2]);
        return 4;
    }
    if (a.code == FREE && inner_free(i, 5) && is_offset(in + i + 1) && in[i + 4].code == AREAD && in[i + 4].count == 1) {
        op &f = start_fold(i, 5, AREAD1VK, in[i + 4]);
        f.src[0] = source_of(in[i + 1]);
        f.k = offset_of(in + i + 1);
        return 5;
    }
    if (a.code == FREE && inner_free(i, 6) && is_offset(in + i + 1) && is_push(in[i + 4]) && in[i + 5].code == AWRITE &&
        in[i + 5].count == 1) {
        op &f = start_fold(i, 6, AWRITE1VK, in[i + 5]);
        f.src[0] = source_of(in[i + 1]);
        f.src[1] = source_of(in[i + 4]);
        f.k = offset_of(in + i + 1);
        return 6;
    }
    // a(v, w) and a(v, w) = y.
    if (a.code == FREE && inner_free(i, 4) && in[i + 1].code == V && in[i + 2].code == V && in[i + 3].code == AREAD &&
        in[i + 3].count == 2) {
        op &f = start_fold(i, 4, AREAD2VV, in[i + 3]);
        f.src[0] = source_of(in[i + 1]);
        f.src[1] = source_of(in[i + 2]);
        return 4;
    }
    if (a.code == FREE && inner_free(i, 5) && in[i + 1].code == V && in[i + 2].code == V && is_push(in[i + 3]) &&
        in[i + 4].code == AWRITE && in[i + 4].count == 2) {
        op &f = start_fold(i, 5, AWRITE2VV, in[i + 4]);
        f.src[0] = source_of(in[i + 1]);
        f.src[1] = source_of(in[i + 2]);
        f.src[2] = source_of(in[i + 3]);
        return 5;
    }
    // An access of one or two subscripts computed.
    if ((a.code == AREAD || a.code == AWRITE) && (a.count == 1 || a.count == 2)) {
        opcode code = a.count == 1 ? (a.code == AREAD ? AREAD1P : AWRITE1P) : (a.code == AREAD ? AREAD2P : AWRITE2P);
        start_fold(i, 1, code, a);
        return 1;
    }
    // A case of a constant deciding.
    if (a.code == K && inner_free(i, 3) && in[i + 1].code == CASE && in[i + 2].code == DECIDE) {
        op &f = start_fold(i, 3, CASEKD, in[i + 2]);
        f.k = a.k;
        return 3;
    }
    // Arithmetic of two variables, the result pushed or assigned.
    if (a.code == V && inner_free(i, 3) && in[i + 1].code == V && is_arithmetic(in[i + 2].code)) {
        opcode pushed = opcode(ADDVV + (in[i + 2].code - ADD) / 6 * 2);
        bool stores = inner_free(i, 4) && in[i + 3].code == ST;
        op &f = stores ? start_fold(i, 4, opcode(pushed + 1), in[i + 2]) : start_fold(i, 3, pushed, in[i + 2]);
        f.src[0] = source_of(in[i + 1]);
        if (stores) f.aux = in[i + 3].cmd;
        return stores ? 4 : 3;
    }
    // A variable compared with a constant or a variable, deciding or not.
    if (a.code == V && inner_free(i, 3) && is_push(in[i + 1]) && is_comparison(in[i + 2].code)) {
        const op &right = in[i + 1];
        opcode compare = opcode(variable_constant(in[i + 2].code) + (right.code == V ? 2 : 0));
        bool decides = inner_free(i, 4) && in[i + 3].code == DECIDE;
        op &f = decides ? start_fold(i, 4, opcode(compare + 1), in[i + 3]) : start_fold(i, 3, compare, in[i + 2]);
        f.k = right.k;
        f.src[0] = source_of(right);
        return decides ? 4 : 3;
    }
    if (is_push(a) && inner_free(i, 2)) {
        const op &b = in[i + 1];
        bool constant = a.code == K;
        // A constant or variable assigned.
        if (b.code == ST) {
            op &f = start_fold(i, 2, constant ? STK : STV, b);
            f.k = a.k;
            return 2;
        }
        // The right operand of a comparison deciding, of a comparison, of arithmetic.
        if (is_comparison(b.code) && inner_free(i, 3) && in[i + 2].code == DECIDE) {
            op &f = start_fold(i, 3, opcode(b.code + (constant ? 4 : 5)), in[i + 2]);
            f.k = a.k;
            return 3;
        }
        if (is_arithmetic(b.code) && inner_free(i, 3) && in[i + 2].code == ST) {
            op &f = start_fold(i, 3, opcode(b.code + (constant ? 4 : 5)), b);
            f.k = a.k;
            f.aux = in[i + 2].cmd;
            return 3;
        }
        if (is_comparison(b.code) || is_arithmetic(b.code)) {
            op &f = start_fold(i, 2, opcode(b.code + (constant ? 1 : 2)), b);
            f.k = a.k;
            return 2;
        }
    }
    if (is_arithmetic(a.code) && inner_free(i, 2) && in[i + 1].code == ST) {
        start_fold(i, 2, opcode(a.code + 3), a).aux = in[i + 1].cmd;
        return 2;
    }
    if (is_comparison(a.code) && inner_free(i, 2) && in[i + 1].code == DECIDE) {
        start_fold(i, 2, opcode(a.code + 3), in[i + 1]);
        return 2;
    }
    return 0;
}

int folder::run() {
    for (int i = 0; i < n;) {
        if (int folded = fold_at(i)) {
            i += folded;
            continue;
        }
        map[i] = m;
        out[m++] = in[i];
        i++;
    }
    for (int j = 0; j < m; j++)
        if (out[j].target >= 0) out[j].target = map[out[j].target];
    close_loops();
    return m;
}

// The jumps to a FOR step come from the end of its loop's body (or a
// CONTINUE there), after the step at the head has run, except the one
// right after the loop's RESET, which enters the loop: its first pass is
// the head's. (No target leads to that jump: a way to the RESETSKIPONCE
// leads to the RESET operation.)
void folder::close_loops() {
    for (int j = 0; j < m; j++) {
        const int head = out[j].target;
        if (out[j].code != JUMP || head < 0 || !is_for_step(out[head].code)) continue;
        if (j > 0 && out[j - 1].code == RESET) continue;
        opcode code = loop_step_code(out[head].code);
        if (code == END) continue;
        out[j] = out[head];
        out[j].code = code;
        out[j].count = uint16_t(head);
    }
}

// Resolves where each operation's target leads, now that the code is in
// its place.
void place(fused_run *run) {
    for (int i = 0; i < run->count; i++) {
        op &o = run->ops[i];
        o.go = o.target >= 0 ? run->ops + o.target : nullptr;
        if (o.code >= NEXT_KK_UP && o.code < NEXT_KK_UP + 3 * FOR_LOOP_FORM_COUNT) o.go = run->ops + o.count + 1;
    }
}

}  // namespace

namespace {
// The code from `start` on with the local stack `entry` at its start, kept
// as built at `at`.
fused_run *build_from(command *at, command *start, const shape &entry) {
    if (ops_built > OPS_BUDGET || !start->prev) return &not_fusable;
    auto *b = static_cast<builder *>(std::malloc(sizeof(builder)));
    auto *f = static_cast<folder *>(std::malloc(sizeof(folder)));
    fused_run *run = &not_fusable;
    if (b && f) {
        b->start = start;
        b->n = b->seen_count = b->work_count = 0;
        b->gosub = nullptr;
        if (b->build(entry)) {
            new (f) folder(b->ops, b->n);
            int count = f->run();
            size_t size = sizeof(fused_run) + sizeof(op) * size_t(count);
            run = static_cast<fused_run *>(std::malloc(size));
            if (run) {
                run->start = at;
                run->ends = 0;
                run->count = count;
                run->entry_depth = entry.depth;
                run->entry_markers = entry.markers;
                run->entry_switches = entry.switches;
                for (int i = 0; i < MAX_DEPTH; i++)
                    run->entry_kinds[i] = !(entry.markers >> i & 1)   ? stNUMBER
                                          : entry.switches >> i & 1 ? stSWITCH_MARK
                                                                    : stFREE;
                std::memcpy(run->ops, f->out, sizeof(op) * size_t(count));
                place(run);
                ops_built += count;
            } else {
                run = &not_fusable;
            }
        }
    }
    std::free(b);
    std::free(f);
    return run;
}
}  // namespace

fused_run *build_fused(command *start) { return build_from(start, start, shape{}); }

fused_run *build_continuation(command *call, int depth, uint32_t markers, uint32_t switches) {
    if (depth >= MAX_DEPTH) return &not_fusable;
    shape entry;
    entry.depth = depth + 1;
    entry.markers = markers;
    entry.switches = switches;
    return build_from(call, call->next, entry);
}

void forget_fused_budget() { ops_built = 0; }
