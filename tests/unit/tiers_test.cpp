// Unit tests of the switch between the execution tiers: the environment
// turns the speed-ups off for the run, tracing turns them off while it lasts;
// and of the element layout the generator marks for the element fast path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/report.h"
#include "core.h"
#include "runtime/shapes.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/tiers.h"
#include "fixture.h"

namespace {

struct SpeedupSwitch : ::testing::Test {
    void TearDown() override {
        unsetenv("QOR_SPEEDUPS");
        read_speedups_switch();
        change_infolevel(WARNING);
    }
};

TEST_F(SpeedupSwitch, TracingTurnsThemOffWhileItLasts) {
    unsetenv("QOR_SPEEDUPS");
    read_speedups_switch();
    change_infolevel(WARNING);
    EXPECT_TRUE(speedups_on());
    change_infolevel(DEBUG);
    EXPECT_FALSE(speedups_on());
    change_infolevel(NOTE);
    EXPECT_TRUE(speedups_on());
}

TEST_F(SpeedupSwitch, TheEnvironmentTurnsThemOffForTheRun) {
    setenv("QOR_SPEEDUPS", "off", 1);
    read_speedups_switch();
    change_infolevel(WARNING);
    EXPECT_FALSE(speedups_on());
    change_infolevel(DEBUG);
    change_infolevel(FATAL);
    EXPECT_FALSE(speedups_on());
}

TEST_F(SpeedupSwitch, OnlyOffTurnsThemOff) {
    setenv("QOR_SPEEDUPS", "on", 1);
    read_speedups_switch();
    EXPECT_TRUE(speedups_on());
}

// ------------------------------------------------------ element layout

// Emits an element access as the generator would, from a short code: 'f'
// PUSHFREE, 'v' a variable, a digit a constant, '+' '-' '*' arithmetic,
// 'r' the element read (FUNCTION_OR_ARRAY), 'w' the element write of a
// number (DOARRAY mode 1). Returns the first command.
command *emit_access(const std::string &code) {
    command *first = cmdhead;
    for (char c : code) {
        switch (c) {
        case 'f': add_command(cmd::PUSHFREE, nullptr); break;
        case 'v': add_command(cmd::PUSHDBLSYM, "main.i"); break;
        case '+': add_command(cmd::DBLADD, nullptr); break;
        case '-': add_command(cmd::DBLMIN, nullptr); break;
        case '*': add_command(cmd::DBLMUL, nullptr); break;
        case 'r': mark_element_access(add_command(cmd::FUNCTION_OR_ARRAY, "main.a")); break;
        case 'w': create_doarray("main.a", 1); break;
        default: create_pushdbl(c - '0'); break;
        }
    }
    return first;
}

TEST(ElementLayout, TheGeneratorMarksThePlainAccessesOnly) {
    reset_unit_runtime();
    struct {
        const char *code, *what;
        bool marked;
    } cases[] = {
        {"fvr", "a(i)", true},
        {"fv1+r", "a(i + 1)", true},
        {"f5v-r", "a(5 - i)", true},
        {"fv7w", "a(i) = 7", true},
        {"fvvw", "a(i) = j", true},
        {"fvfv1-rw", "a(i) = b(i - 1)", true},
        {"fvvr", "a(i, j)", false},
        {"fv2*r", "a(i * 2)", false},
        {"fvv1+w", "a(i) = j + 1", false},
        {"fvv7w", "a(i, j) = 7", false},
    };
    for (const auto &c : cases) {
        command *first = emit_access(c.code);
        EXPECT_EQ(first->emitted == shELEMENT, c.marked) << c.what;
        EXPECT_EQ(element_access_layout(first), c.marked) << c.what;
    }
}

TEST(ElementLayout, AChangedSequenceNoLongerMatchesItsMark) {
    reset_unit_runtime();
    command *first = emit_access("fv1+r");
    ASSERT_EQ(first->emitted, shELEMENT);
    first->next->next->next->type = cmd::DBLMUL;  // a(i * 1): what check_shapes reports
    EXPECT_FALSE(element_access_layout(first));
}

}  // namespace
