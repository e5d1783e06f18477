// The numeric rules of the dialect, shared by every tier: the plain
// handlers of the operators and FOR, the fast paths that look ahead, and
// fused code. Each rule is written once here, so the tiers cannot differ.
#pragma once

#include "core.h"

#include <cmath>
#include <cstdint>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

// Divisors smaller than this in magnitude count as zero: the division is
// reported ("Division by zero") and gives LARGEST_NUMBER.
constexpr double SMALLEST_DIVISOR = 2.2250738585072014e-308;
constexpr double LARGEST_NUMBER = 1.7976931348623157e308;

inline bool divisible_by(double right) { return std::fabs(right) >= SMALLEST_DIVISOR; }

inline double num_add(double l, double r) { return l + r; }
inline double num_sub(double l, double r) { return l - r; }
inline double num_mul(double l, double r) { return l * r; }
inline double num_div(double l, double r) { return l / r; }  // when divisible_by(r)
inline double num_pow(double l, double r) { return std::pow(l, r); }  // when real_power(l, r)

// A number truncated toward zero to a 32-bit signed integer, as the logical
// operators see it. Values outside that range (and NaN) give INT32_MIN, so
// they count as true.
inline int truncate_int32(double value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<int>(value);
    return INT32_MIN;
}

// Whether l ^ r has a real value (else the power is an error).
inline bool real_power(double l, double r) {
    bool integral = r == static_cast<double>(truncate_int32(r));
    return !((l == 0.0 && r <= 0.0) || (l < 0.0 && !integral));
}

inline bool num_and(double l, double r) { return truncate_int32(l) && truncate_int32(r); }
inline bool num_or(double l, double r) { return truncate_int32(l) || truncate_int32(r); }
inline bool num_not(double x) { return truncate_int32(x) == 0; }

// Comparisons; not-equal is true for NaN.
inline bool num_lt(double l, double r) { return l < r; }
inline bool num_gt(double l, double r) { return l > r; }
inline bool num_le(double l, double r) { return l <= r; }
inline bool num_ge(double l, double r) { return l >= r; }
inline bool num_eq(double l, double r) { return l == r; }
inline bool num_ne(double l, double r) { return !(l == r); }

// Whether a FOR loop with these bounds goes on with its variable at v; the
// first two for a step known to be above and below 0.
inline bool for_in_range_up(double from, double to, double v) { return from <= v && v <= to; }
inline bool for_in_range_down(double from, double to, double v) { return to <= v && v <= from; }
inline bool for_in_range(double from, double to, double step, double v) {
    return (step >= 0 && for_in_range_up(from, to, v)) || (step <= 0 && for_in_range_down(from, to, v));
}

// Whether the array subscript x, truncated toward zero, lies in 0 ..
// extent-1 (NaN does not), for an extent of at least 1; the index in
// *index.
inline bool index_within(double x, int extent, long *index) {
#if defined(__x86_64__)
    // One truncating conversion: NaN and numbers beyond a long give the
    // lowest long, which is out of range as an unsigned number, as every
    // negative index is.
    long i = _mm_cvttsd_si64(_mm_set_sd(x));
    *index = i;
    return static_cast<unsigned long>(i) < static_cast<unsigned long>(extent);
#else
    if (!(x > -1.0 && x < extent)) return false;
    *index = long(x);
    return true;
#endif
}

// The arithmetic of DBLADD, DBLMIN, DBLMUL, DBLDIV and DBLPOW by kind; false
// (nothing computed) for a division by zero and a power with no real
// value, which the plain handler reports, and for other kinds.
inline bool num_arith(int kind, double l, double r, double *result) {
    switch (kind) {
    case cmd::DBLADD: *result = num_add(l, r); return true;
    case cmd::DBLMIN: *result = num_sub(l, r); return true;
    case cmd::DBLMUL: *result = num_mul(l, r); return true;
    case cmd::DBLDIV:
        if (!divisible_by(r)) return false;
        *result = num_div(l, r);
        return true;
    case cmd::DBLPOW:
        if (!real_power(l, r)) return false;
        *result = num_pow(l, r);
        return true;
    default: return false;
    }
}

// The comparisons LT, GT, LE, GE, EQ and NE by kind (any other kind is NE).
inline bool num_compare(int kind, double l, double r) {
    switch (kind) {
    case cmd::LT: return num_lt(l, r);
    case cmd::GT: return num_gt(l, r);
    case cmd::LE: return num_le(l, r);
    case cmd::GE: return num_ge(l, r);
    case cmd::EQ: return num_eq(l, r);
    default: return num_ne(l, r);
    }
}

// The string comparisons STREQ ... STRGE by kind, given strcmp's order of
// the two texts (any other kind is STRGE).
inline bool order_holds(int kind, int order) {
    switch (kind) {
    case cmd::STREQ: return order == 0;
    case cmd::STRNE: return order != 0;
    case cmd::STRLT: return order < 0;
    case cmd::STRLE: return order <= 0;
    case cmd::STRGT: return order > 0;
    default: return order >= 0;
    }
}

inline bool is_comparison(int kind) { return kind >= cmd::LT && kind <= cmd::NE; }
inline bool is_arithmetic(int kind) { return kind >= cmd::DBLADD && kind <= cmd::DBLPOW; }
