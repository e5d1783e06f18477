// The built-in functions that compute numbers: trigonometry, logarithms,
// rounding, bit operations, random numbers, and the numeric questions about
// strings (len, val, asc, instr, rinstr).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "builtins/builtins.h"
#include "runtime/fast_paths.h"
#include "runtime/stack.h"

namespace {

using args_t = stackslot *const *;

// Hands on a function's number. The slot it goes to may still hold the text
// of a popped argument: that is let go first, as a push would, so no
// variable's text stays held there. The number then goes on as a pushed
// operand does, straight into a following operation or assignment when it
// can.
void number_result(double value) {
    stackslot *s = stackhead;
    if (s->type == stSTRING && s->str) {
        qs_unref(s->str);
        s->str = nullptr;
    }
    push_operand(value);
}

double num(args_t a, int i) { return a[i]->value; }
const qstring *str(args_t a, int i) { return a[i]->str; }

// A number as the bit functions see it: truncated toward zero and wrapped
// into 32 bits, so values beyond the 32-bit range keep their low bits.
int32_t to_bits(double value) {
    if (!std::isfinite(value)) return 0;
    double t = std::fmod(std::trunc(value), 4294967296.0);
    if (t < 0) t += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(t));
}

// int(x): truncation toward zero; small negatives give 0, not -0.
double truncated(double x) { return std::trunc(x) + 0.0; }

// a - q*b with q = a/b truncated, so mod(1, 0.1) is 0 like the division
// suggests; quotients beyond the 32-bit range take the exact remainder.
double modulo(double a, double b) {
    // A quotient inside 32 bits truncates by conversion (b = 0 gives none).
    double r = a / b;
    if (r > -2147483648.0 && r < 2147483648.0) {
        double q = static_cast<int>(r);
        if (q == 0) return a + 0.0;
        return a - q * b + 0.0;
    }
    if (b == 0) return a;  // the quotient is not finite; a is what stays
    double q = std::trunc(a / b);
    if (q == 0) return a + 0.0;  // also for an infinite b, where q * b is no number
    if (std::fabs(q) >= 2147483648.0) return std::fmod(a, b) + 0.0;
    return a - q * b + 0.0;
}

double sign(double x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }

double random_fraction() { return std::rand() / 2147483647.0; }

// The leading number of a text, white space skipped, the rest ignored.
double leading_number(const qstring *s) {
    const char *end = nullptr;
    double value = std::strtod(s->text, const_cast<char **>(&end));
    return end == s->text ? 0 : value;
}

// 0-based start of the first occurrence of p in s at or after `from`, -1 if none.
long find_forward(const qstring *s, const qstring *p, size_t from) {
    if (p->len > s->len || from > s->len - p->len) return -1;
    const char *hay = s->text + from;
    size_t room = s->len - from;
    const void *hit = memmem(hay, room, p->text, p->len);
    return hit ? static_cast<const char *>(hit) - s->text : -1;
}

// 0-based start of the last occurrence of p in s starting at or before `upto`.
long find_backward(const qstring *s, const qstring *p, long upto) {
    if (p->len > s->len) return -1;
    long last = static_cast<long>(s->len - p->len);
    if (upto > last) upto = last;
    for (long i = upto; i >= 0; i--) {
        if (s->text[i] == p->text[0] && std::memcmp(s->text + i, p->text, p->len) == 0) return i;
    }
    return -1;
}

double instr(const qstring *s, const qstring *p) {
    if (p->len == 0) return 0;
    return static_cast<double>(find_forward(s, p, 0) + 1);
}

double instr_from(const qstring *s, const qstring *p, int n) {
    if (n < 0 || static_cast<size_t>(n) > s->len) return 0;
    if (n == 0) n = 1;
    if (p->len == 0) return n;
    return static_cast<double>(find_forward(s, p, static_cast<size_t>(n - 1)) + 1);
}

double rinstr(const qstring *s, const qstring *p) {
    if (p->len == 0) return static_cast<double>(s->len);
    return static_cast<double>(find_backward(s, p, static_cast<long>(s->len)) + 1);
}

double rinstr_upto(const qstring *s, const qstring *p, int n) {
    if (n < 1) return 0;
    if (static_cast<size_t>(n) > s->len) n = static_cast<int>(s->len);
    if (p->len == 0) return n;
    return static_cast<double>(find_backward(s, p, n - 1) + 1);
}

// The functions of numbers alone that report nothing: code, routine, and
// the result of x (and y). Fused code computes them too (pure_number).
#define PURE_NUMBER_FUNCTIONS_1(X)         \
    X(SIN, f_sin, std::sin(x))             \
    X(ASIN, f_asin, std::asin(x))          \
    X(COS, f_cos, std::cos(x))             \
    X(ACOS, f_acos, std::acos(x))          \
    X(TAN, f_tan, std::tan(x))             \
    X(ATAN, f_atan, std::atan(x))          \
    X(EXP, f_exp, std::exp(x))             \
    X(LOG, f_log, std::log(x))             \
    X(SQRT, f_sqrt, std::sqrt(x))          \
    X(SQR, f_sqr, x * x)                   \
    X(FRAC, f_frac, x - truncated(x))      \
    X(ABS, f_abs, std::fabs(x))            \
    X(SIG, f_sig, sign(x))                 \
    X(INT, f_int, truncated(x))
#define PURE_NUMBER_FUNCTIONS_2(X)                                   \
    X(ATAN2, f_atan2, std::atan2(x, y))                              \
    X(LOG2, f_log2, std::log(x) / std::log(y))                       \
    X(AND, f_and, static_cast<double>(to_bits(x) & to_bits(y)))      \
    X(OR, f_or, static_cast<double>(to_bits(x) | to_bits(y)))        \
    X(EOR, f_eor, static_cast<double>(to_bits(x) ^ to_bits(y)))      \
    X(MOD, f_mod, modulo(x, y))                                      \
    X(MIN, f_min, x > y ? y : x)                                     \
    X(MAX, f_max, x > y ? x : y)

#define NUM1(code, name, expr) \
    void name(args_t a, command *, QorInterface *) { double x = num(a, 0); number_result(expr); }
#define NUM2(code, name, expr)                       \
    void name(args_t a, command *, QorInterface *) { \
        double x = num(a, 0), y = num(a, 1);         \
        number_result(expr);                         \
    }
PURE_NUMBER_FUNCTIONS_1(NUM1)
PURE_NUMBER_FUNCTIONS_2(NUM2)
#undef NUM1
#undef NUM2

void f_ran(args_t, command *, QorInterface *) { number_result(random_fraction()); }
void f_ran2(args_t a, command *, QorInterface *) { number_result(random_fraction() * num(a, 0)); }

void f_len(args_t a, command *, QorInterface *) { number_result(static_cast<double>(str(a, 0)->len)); }
void f_val(args_t a, command *, QorInterface *) { number_result(leading_number(str(a, 0))); }
void f_asc(args_t a, command *, QorInterface *) {
    const qstring *s = str(a, 0);
    number_result(s->len ? static_cast<unsigned char>(s->text[0]) : 0);
}
void f_instr(args_t a, command *, QorInterface *) { number_result(instr(str(a, 0), str(a, 1))); }
void f_rinstr(args_t a, command *, QorInterface *) { number_result(rinstr(str(a, 0), str(a, 1))); }
void f_instr2(args_t a, command *, QorInterface *) {
    number_result(instr_from(str(a, 0), str(a, 1), clamp_int(num(a, 2))));
}
void f_rinstr2(args_t a, command *, QorInterface *) {
    number_result(rinstr_upto(str(a, 0), str(a, 1), clamp_int(num(a, 2))));
}

const function_entry entries[] = {
    {fn::RAN, "ran", "", f_ran},
    {fn::SIN, "sin", "x", f_sin},
    {fn::ASIN, "asin", "x", f_asin},
    {fn::COS, "cos", "x", f_cos},
    {fn::ACOS, "acos", "x", f_acos},
    {fn::TAN, "tan", "x", f_tan},
    {fn::ATAN, "atan", "x", f_atan},
    {fn::EXP, "exp", "x", f_exp},
    {fn::LOG, "log", "x", f_log},
    {fn::LEN, "len", "s", f_len},
    {fn::SQRT, "sqrt", "x", f_sqrt},
    {fn::SQR, "sqr", "x", f_sqr},
    {fn::FRAC, "frac", "x", f_frac},
    {fn::ABS, "abs", "x", f_abs},
    {fn::SIG, "sig", "x", f_sig},
    {fn::RAN2, "ran", "x", f_ran2},
    {fn::INT, "int", "x", f_int},
    {fn::VAL, "val", "s", f_val},
    {fn::ASC, "asc", "s", f_asc},
    {fn::ATAN2, "atan", "xx", f_atan2},
    {fn::AND, "and", "xx", f_and},
    {fn::OR, "or", "xx", f_or},
    {fn::EOR, "eor", "xx", f_eor},
    {fn::LOG2, "log", "xx", f_log2},
    {fn::INSTR, "instr", "ss", f_instr},
    {fn::RINSTR, "rinstr", "ss", f_rinstr},
    {fn::MOD, "mod", "xx", f_mod},
    {fn::MIN, "min", "xx", f_min},
    {fn::MAX, "max", "xx", f_max},
    {fn::INSTR2, "instr", "ssx", f_instr2},
    {fn::RINSTR2, "rinstr", "ssx", f_rinstr2},
};

}  // namespace

int pure_number_arguments(int code) {
    switch (code) {
#define ONE(code, name, expr) case fn::code:
        PURE_NUMBER_FUNCTIONS_1(ONE) return 1;
#undef ONE
#define TWO(code, name, expr) case fn::code:
        PURE_NUMBER_FUNCTIONS_2(TWO) return 2;
#undef TWO
    default: return 0;
    }
}

double pure_number(int code, double x, double y) {
    switch (code) {
#define ONE(code, name, expr) \
    case fn::code: return expr;
        PURE_NUMBER_FUNCTIONS_1(ONE)
#undef ONE
#define TWO(code, name, expr) \
    case fn::code: return expr;
        PURE_NUMBER_FUNCTIONS_2(TWO)
#undef TWO
    default: return 0;
    }
}

const char *text_question_arguments(int code) {
    switch (code) {
    case fn::LEN:
    case fn::ASC:
    case fn::VAL: return "s";
    case fn::INSTR:
    case fn::RINSTR: return "ss";
    case fn::INSTR2:
    case fn::RINSTR2: return "ssx";
    default: return nullptr;
    }
}

double text_question(int code, const qstring *a, const qstring *b, double x) {
    switch (code) {
    case fn::LEN: return static_cast<double>(a->len);
    case fn::ASC: return a->len ? static_cast<unsigned char>(a->text[0]) : 0;
    case fn::VAL: return leading_number(a);
    case fn::INSTR: return instr(a, b);
    case fn::RINSTR: return rinstr(a, b);
    case fn::INSTR2: return instr_from(a, b, clamp_int(x));
    case fn::RINSTR2: return rinstr_upto(a, b, clamp_int(x));
    default: return 0;
    }
}

const function_family numeric_functions = {entries, sizeof entries / sizeof entries[0]};
