// Unit tests of the switch between the execution tiers: the environment
// turns the speed-ups off for the run, tracing turns them off while it lasts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/report.h"
#include "runtime/tiers.h"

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

}  // namespace
