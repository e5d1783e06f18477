// Operators and comparisons: the creators the grammar calls for arithmetic,
// comparison and logical operators. Their handlers (dblbin, negate, boole,
// dblrelop, strrelop, logical_shortcut, switch_compare) are in handlers.h.
#pragma once

#include "core.h"
#include "runtime/numeric.h"

// The operator is given as a character code: '+' '-' '*' '/' '^' for
// create_dblbin; '=' '!' (not equal) '<' '{' (less or equal) '>' '}'
// (greater or equal) for the two relational creators; '&' '|' '!' for
// create_boole. Any other character appends nothing.
void create_dblbin(char op);
void create_dblrelop(char op);
void create_strrelop(char op);
void create_boole(char op);

// truncate_int32 and real_power, the rules of the logical operators and of
// powers, live with the other numeric rules in runtime/numeric.h.
