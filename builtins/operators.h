// Operators and comparisons: the creators the grammar calls for arithmetic,
// comparison and logical operators. Their handlers (dblbin, negate, boole,
// dblrelop, strrelop, logical_shortcut, switch_compare) are in handlers.h.
#pragma once

#include "core.h"

// The operator is given as a character code: '+' '-' '*' '/' '^' for
// create_dblbin; '=' '!' (not equal) '<' '{' (less or equal) '>' '}'
// (greater or equal) for the two relational creators; '&' '|' '!' for
// create_boole. Any other character appends nothing.
void create_dblbin(char op);
void create_dblrelop(char op);
void create_strrelop(char op);
void create_boole(char op);

// A number truncated toward zero to a 32-bit signed integer, as the logical
// operators see it. Values outside that range (and NaN) give INT32_MIN, so
// they count as true.
int truncate_int32(double value);

// Whether left ^ right has a real value (else the power is an error).
bool real_power(double left, double right);
