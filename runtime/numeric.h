// The numeric rules of the dialect, shared by every tier: the plain
// handlers of the operators and FOR, the fast paths that look ahead, and
// fused code. Each rule is written once here, so the tiers cannot differ.
#pragma once

#include <cmath>
#include <cstdint>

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

// Whether a FOR loop with these bounds goes on with its variable at v.
inline bool for_in_range(double from, double to, double step, double v) {
    return (step >= 0 && from <= v && v <= to) || (step <= 0 && to <= v && v <= from);
}
