// The operations of fused numeric code, shared by the builder
// (fusion_build.cpp) and the loop that runs them (fusion.cpp). Numbers live
// on a small local stack; an operation may take its right operand (K, V
// forms) or its bounds and subscripts (sources) directly from a constant or
// a variable, standing for the push commands it replaced.
#pragma once

#include "core.h"
#include "runtime/numeric.h"

#include <cstdint>
#include <cstring>

// Arithmetic on the two top numbers (l below, r on top): name, result, and
// when it may be done here (else the command runs and reports).
#define FUSED_ARITHMETIC(X)                                     \
    X(ADD, num_add(l, r), true)                                 \
    X(SUB, num_sub(l, r), true)                                 \
    X(MUL, num_mul(l, r), true)                                 \
    X(DIV, num_div(l, r), divisible_by(r))                      \
    X(POW, num_pow(l, r), real_power(l, r))                     \
    X(AND, num_and(l, r) ? 1.0 : 0.0, true)                     \
    X(OR, num_or(l, r) ? 1.0 : 0.0, true)

#define FUSED_COMPARISONS(X) \
    X(LT, num_lt(l, r))      \
    X(GT, num_gt(l, r))      \
    X(LE, num_le(l, r))      \
    X(GE, num_ge(l, r))      \
    X(EQ, num_eq(l, r))      \
    X(NE, num_ne(l, r))

// The forms of a fused FOR step by where its start and end come from: K
// the constant in src, V the variable in src, S popped from the local stack
// (`popped` of them). The step is src[2]. Only the forms without S can be
// at the end of their loop's body (the bounds of the others are computed
// by operations before the step).
#define FOR_LOOP_FORMS(X, direction) \
    X(KK, K, K, 0, direction)        \
    X(KV, K, V, 0, direction)        \
    X(VK, V, K, 0, direction)        \
    X(VV, V, V, 0, direction)
#define FOR_FORMS(X, direction)   \
    FOR_LOOP_FORMS(X, direction)  \
    X(SK, S, K, 1, direction)     \
    X(SV, S, V, 1, direction)     \
    X(SS, S, S, 2, direction)
// And by its step: UP a constant above 0, DOWN one below 0 (one pair of
// comparisons decides), ANY a variable.
#define FOR_DIRECTIONS(FORMS, X) FORMS(X, UP) FORMS(X, DOWN) FORMS(X, ANY)
constexpr int FOR_FORM_COUNT = 7, FOR_LOOP_FORM_COUNT = 4;

namespace fusion {

enum opcode : uint8_t {
    K,         // push the constant k
    V,         // push the variable of cmd (PUSHDBLSYM)
    NEG,
    NOT,
    ST,        // pop into the variable of cmd (POPDBLSYM)
    STK,       // the constant k into the variable of aux (PUSHDBL, POPDBLSYM)
    STV,       // the variable of cmd into the variable of aux (PUSHDBLSYM, POPDBLSYM)
    FREE,      // the free entry of an element access
    AREAD,     // pop `count` subscripts and the free entry, push the element (DOARRAY in aux)
    AREAD1,    // push the element of the one subscript src[0] (PUSHFREE, push, DOARRAY)
    AWRITE,    // pop the value, `count` subscripts and the free entry, store (DOARRAY in aux)
    AWRITE1,   // store src[1] at the one subscript src[0] (PUSHFREE, push, push, DOARRAY)
    // One subscript of a one-dimensional array: V the variable src[0], VK
    // that variable plus k (PUSHFREE, PUSHDBLSYM, PUSHDBL, DBLADD or DBLMIN,
    // then the value's push for a write), P popped (AREAD or AWRITE of one).
    AREAD1V,
    AREAD1VK,
    AREAD1P,
    AWRITE1V,
    AWRITE1VK,
    AWRITE1P,
    // Two subscripts of a two-dimensional array: VV the variables src[0]
    // and src[1] (the value of a write from src[2]), P popped.
    AREAD2VV,
    AREAD2P,
    AWRITE2VV,
    AWRITE2P,
    DECIDE,    // pop; true goes on, false goes to `target` (or leaves; DECIDE in aux)
    SHORT,     // ANDSHORT / ORSHORT: when taken, push the value again and go to `target` (or leave)
    RESET,     // RESETSKIPONCE: the FOR loop's next SKIPONCE skips
    FORSTEP,   // SKIPONCE in aux: the last `count` bounds from src, the rest popped; step;
               // inside goes on, outside to `target` (or leaves)
    GOSUB,     // push the return address of the resolved GOSUB cmd, go on in its subroutine
    RETURN,    // pop the return address of the GOSUB aux and go on after it (else hand back)
    CALL,      // the resolved call cmd of a SUB, its `count` arguments (numbers and texts) on
               // top above their free entry: enter the SUB and go on in its body
    EXIT,      // the exit CLEARREFS cmd of such a SUB, the one number on the stack its
               // result: return it and leave after the call
    FUNC1,     // a function of one number (FUNCTION cmd, its code in `count`)
    FUNC2,     // a function of two numbers, the second on top
    TEXT,      // push the text of the variable of cmd (PUSHSTRSYM), read in place
    TEXTK,     // push the constant text of cmd (PUSHSTR)
    TFUNC1,    // a question about the text on top giving a number (FUNCTION, code in `count`)
    TFUNC2,    // the same about two texts
    TFUNC3,    // the same about two texts and a number
    CODEAT,    // asc(mid$(t, p, n)): the FUNCTION mid$ and the FUNCTION asc (aux) at once
    TFUNC1S,   // TFUNC1 of the text src[0] (pushed by cmd)
    TFUNC3S,   // TFUNC3 of the texts src[0] and src[1] and the number src[2]
    CODEATS,   // CODEAT of the text src[0] and the numbers src[1] and src[2]
    SWMARK,    // PUSH_SWITCH_MARK: a marker entry that holds 1 (a free entry holds 0)
    CASE,      // SWITCH_COMPARE: the case value on top becomes whether it is the number below
    CASEKD,    // a case of the constant k with its DECIDE (aux): whether the number on top is k
    SWEND,     // CLEAN_SWITCH_MARK at the end of a SWITCH: the stack down to `count`
    JUMP,      // go to `target` (a loop back)
    END,       // leave to run cmd
    UNRUN,     // END at a command that had not run when the code was built: counted
    // name: the result on the stack; S: stored into the variable of aux.
#define ARITHMETIC_CODES(name, result, allowed) name, name##K, name##V, name##S, name##KS, name##VS,
    FUSED_ARITHMETIC(ARITHMETIC_CODES)
#undef ARITHMETIC_CODES
    // name: the number; D: with the DECIDE after it (in aux), as a branch.
#define COMPARISON_CODES(name, result) name, name##K, name##V, name##D, name##KD, name##VD,
    FUSED_COMPARISONS(COMPARISON_CODES)
#undef COMPARISON_CODES
    // nameVK: the variable of cmd compared with the constant k, the number
    // pushed; VKD: with the DECIDE after it (in aux), as a branch. VV, VVD:
    // the same with the variable of src[0].var instead of k.
#define VARIABLE_CONSTANT_CODES(name, result) name##VK, name##VKD, name##VV, name##VVD,
    FUSED_COMPARISONS(VARIABLE_CONSTANT_CODES)
#undef VARIABLE_CONSTANT_CODES
    // FOR_<form>_<direction>: FORSTEP with its bounds read as the form
    // says. NEXT_<form>_<direction>: such a step at the end of its loop's
    // body (the jump back to it replaced by the step), inside going to the
    // body through `go`.
#define FOR_CODES(form, from, to, popped, direction) FOR_##form##_##direction,
    FOR_DIRECTIONS(FOR_FORMS, FOR_CODES)
#undef FOR_CODES
#define NEXT_CODES(form, from, to, popped, direction) NEXT_##form##_##direction,
    FOR_DIRECTIONS(FOR_LOOP_FORMS, NEXT_CODES)
#undef NEXT_CODES
    // nameVV: arithmetic of the variable of cmd and the variable of
    // src[0].var, the result pushed; VVS: stored into the variable of aux.
#define TWO_VARIABLE_CODES(name, result, allowed) name##VV, name##VVS,
    FUSED_ARITHMETIC(TWO_VARIABLE_CODES)
#undef TWO_VARIABLE_CODES
    OPCODE_COUNT
};
static_assert(OPCODE_COUNT <= 256, "an opcode fits its byte");

// A number an operation reads itself: the variable of a PUSHDBLSYM, or the
// constant k when `var` is NULL. A text likewise: the variable of a
// PUSHSTRSYM, or the text_slot of a constant in k.
struct source {
    command *var;
    double k;
};

struct op {
    opcode code;
    uint8_t depth;     // numbers on the local stack before this operation
    uint16_t count;    // subscripts, arguments or bounds, as the code says
    uint32_t markers;  // which of those numbers are free entries
    int target;        // operation to go to, -1 to leave
    uint32_t texts;    // which of those numbers stand for texts (text_slot)
    command *cmd;      // the first command done: where to hand back (END: the command to run next)
    command *aux;      // the command whose work it is, when not cmd
    union {
        double k;
        command *variable;  // FOR_ and NEXT_ steps: the PUSHDBLSYM of the loop's variable
    };
    source src[3];
    const op *go;      // where `target` leads once the code is in place (NULL to leave);
                       // of a NEXT_ step, the body of its loop
};

constexpr int MAX_DEPTH = 32;

// A text on the local stack: the pointer itself in the place of a number.
// Fused code changes no text, so the one read stays valid until it hands
// back, when the text goes onto the value stack with a reference of its own.
static_assert(sizeof(const qstring *) <= sizeof(double), "a text pointer fits a number's place");
inline double text_slot(const qstring *t) {
    double d = 0;
    std::memcpy(&d, &t, sizeof t);
    return d;
}
inline const qstring *slot_text(double d) {
    const qstring *t;
    std::memcpy(&t, &d, sizeof t);
    return t;
}

}  // namespace fusion

struct fused_run {
    command *start;  // the command it is built at (a continuation: the call)
    int ends;        // hand-backs at code it could not compile (END), counted
                     // up to the number that has it built again
    int count;
    // A continuation, the code after a call that goes on with the number
    // returned: the entries it takes over from the value stack when it
    // starts (the number on top among them), which of them are markers and
    // which of those SWITCH marks. 0 for code starting with nothing.
    int entry_depth;
    uint32_t entry_markers, entry_switches;
    // The kind of value-stack entry each of them is (stNUMBER, stFREE or
    // stSWITCH_MARK), the deepest first: what a return checks them against.
    uint8_t entry_kinds[fusion::MAX_DEPTH];
    fusion::op ops[1];
};

// Builds the fused code starting at `start`, or returns &not_fusable.
fused_run *build_fused(command *start);
// Builds the continuation of the resolved call `call`, its code starting at
// the command after the call with `depth` entries (`markers`, `switches`
// as above) below the number returned; or returns &not_fusable.
fused_run *build_continuation(command *call, int depth, uint32_t markers, uint32_t switches);
