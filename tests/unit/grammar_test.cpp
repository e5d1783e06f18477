// Unit tests of the operators reached directly: the truncation the logical
// operators use, and the decision of the AND/OR shortcut, which must agree
// with that truncation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "builtins/operators.h"
#include "core.h"
#include "fixture.h"
#include "handlers.h"
#include "runtime/stack.h"

namespace {


TEST(Operators, TruncationTowardZeroToInt32) {
    struct row {
        double value;
        int expected;
    } rows[] = {
        {0.0, 0}, {0.5, 0}, {-0.5, 0}, {0.999, 0}, {1.0, 1}, {-1.7, -1},
        {2147483647.0, INT32_MAX}, {-2147483648.0, INT32_MIN}, {2147483647.9, INT32_MAX},
        {2147483648.0, INT32_MIN}, {-2147483649.0, INT32_MIN}, {1e300, INT32_MIN},
        {INFINITY, INT32_MIN}, {-INFINITY, INT32_MIN}, {NAN, INT32_MIN},
    };
    for (const row &r : rows) EXPECT_EQ(truncate_int32(r.value), r.expected) << r.value;
}

// The shortcut is taken (a copy of the left operand is pushed and the GOTO
// after it runs) exactly when the truncated left operand decides the result.
TEST(Operators, ShortcutDecidesOnTheTruncatedValue) {
    struct row {
        int kind;
        double left;
        bool taken;
    } rows[] = {
        {cmd::ORSHORT, 1, true},      {cmd::ORSHORT, 0, false},  {cmd::ORSHORT, 0.5, false},
        {cmd::ORSHORT, -0.9, false},  {cmd::ORSHORT, -2, true},  {cmd::ANDSHORT, 0, true},
        {cmd::ANDSHORT, 0.5, true},   {cmd::ANDSHORT, 1, false}, {cmd::ANDSHORT, 1.5, false},
    };
    for (const row &r : rows) {
        reset_unit_runtime();
        command shortcut{}, jump{};
        shortcut.type = r.kind;
        shortcut.next = &jump;
        current = &shortcut;
        push_number(r.left);
        logical_shortcut(&shortcut);
        int entries = 0;
        for (stackslot *s = stackhead->next; s != stackroot; s = s->next) entries++;
        EXPECT_EQ(entries, r.taken ? 2 : 1) << r.kind << " " << r.left;
        EXPECT_EQ(current, r.taken ? &shortcut : &jump) << r.kind << " " << r.left;
        EXPECT_EQ(stackhead->next->value, r.left);
    }
    reset_unit_runtime();
}

}  // namespace
