// Unit tests of the qualification of names and of the libfile records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/globals.h"
#include "frontend/grammar.h"
#include "frontend/libraries.h"

namespace {

// Checks how dotify builds qualified names and how new_file fills and looks up library records.
// The fixture points the globals currlib and current_function at test values and restores the old
// ones after each test, so each case can set current_function freely.
struct Dotify : ::testing::Test {
    libfile *saved = nullptr;
    char *saved_function = nullptr;
    void SetUp() override {
        saved = currlib;
        saved_function = current_function;
        // Static, so new_file runs once: a second call with this path returns null while is_bound
        // is false, and the assertion would end the next test's set-up.
        static libfile *tools = new_file("unit/tools.qor", nullptr);
        ASSERT_NE(tools, nullptr);
        currlib = tools;
    }
    void TearDown() override {
        currlib = saved;
        current_function = saved_function;
    }
};

TEST_F(Dotify, QualifiesWithTheCurrentLibrary) {
    struct Row {
        const char *name;
        int local;
        const char *function;
        const char *expected;
    } rows[] = {
        {"x", 0, nullptr, "tools.x"},
        {"a$", 0, nullptr, "tools.a$"},
        {"main.x", 0, nullptr, "main.x"},            // already qualified
        {"x", 1, "tools.f", "tools.x@tools.f"},      // local to the SUB
        {"lbl@g", 1, "tools.f", "tools.lbl@g"},      // has its "@" already
        {"other.y", 1, "tools.f", "other.y@tools.f"},
        {"", 0, nullptr, "tools."},                  // the prefix alone
    };
    for (const Row &row : rows) {
        // The cast drops const only to fit the global; the text is a literal and must not be
        // written through it.
        current_function = const_cast<char *>(row.function);
        EXPECT_STREQ(dotify(row.name, row.local), row.expected) << row.name;
    }
}

TEST_F(Dotify, LongNamesAreKeptWhole) {
    std::string name(5000, 'n');
    current_function = const_cast<char *>("tools.f");
    // 6 + 5000 + 8 characters, so a fixed buffer shorter than 5015 bytes could not hold the
    // result.
    std::string expected = "tools." + name + "@tools.f";
    EXPECT_EQ(dotify(name.c_str(), 1), expected);
}

TEST(NewFile, ShortNameIsTheLastComponentUpToItsFirstDot) {
    struct Row {
        const char *path;
        const char *shortname;
    } rows[] = {
        {"unit-a/tools.qor", "tools"},
        {"unit-b/x.y.qor", "x"},
        {"unit-c\\win.qor", "win"},
        {"unit-d/plain", "plain"},
        {"unit-e/", ""},
    };
    for (const Row &row : rows) {
        // Each path differs, as a repeated one would give null here. For "unit-b/x.y.qor" the last
        // component is "x.y.qor", cut at its first dot to "x".
        libfile *f = new_file(row.path, nullptr);
        ASSERT_NE(f, nullptr) << row.path;
        EXPECT_STREQ(f->shortname, row.shortname) << row.path;
        EXPECT_EQ(f->shortlen, static_cast<int>(strlen(row.shortname)));
        EXPECT_STREQ(f->path, row.path);
        EXPECT_EQ(f->saved_line, 1);
        EXPECT_EQ(f->first_data, nullptr);
    }
    // A short name passed in wins over the one the path would give, "prog".
    libfile *given = new_file("unit-f/prog.qor", "main");
    EXPECT_STREQ(given->shortname, "main");
}

TEST(NewFile, APathReadTwiceIsRefusedUnlessBound) {
    libfile *first = new_file("unit-g/lib.qor", nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(new_file("unit-g/lib.qor", nullptr), nullptr);
    bool saved = is_bound;
    is_bound = true;
    // With is_bound set, the repeated path yields the existing record, not a new one.
    EXPECT_EQ(new_file("unit-g/lib.qor", nullptr), first);
    is_bound = saved;
}

}  // namespace
