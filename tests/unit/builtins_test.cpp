// Unit tests of the built-in function tables, the format language, base
// conversion and the wildcard matcher, reached directly.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "builtins/builtins.h"

namespace {

TEST(FunctionTables, EveryEntryFitsItsCodeGroup) {
    // The set is kept across all four tables, so a code used in two different families fails just
    // as one used twice in the same family does.
    std::set<int> seen;
    for (const function_family *family :
         {&numeric_functions, &string_functions, &format_functions, &system_functions}) {
        for (int i = 0; i < family->count; i++) {
            const function_entry &e = family->entries[i];
            SCOPED_TRACE(e.name);
            EXPECT_TRUE(seen.insert(e.code).second) << "code " << e.code << " twice";
            // The args text holds one letter for each argument, so its length must equal the count
            // that function_argcount derives from the code alone. A new entry needs a code from
            // the range that fits its number of arguments.
            EXPECT_EQ(static_cast<int>(std::strlen(e.args)), function_argcount(e.code));
            EXPECT_EQ(std::strspn(e.args, "sx"), std::strlen(e.args));
            EXPECT_EQ(find_function(e.code), &e);
        }
    }
    // These codes lie between the count ranges, for example 8 between 0..7 (no argument) and 9..64
    // (one argument). They must stay unused: they count as no arguments and find no entry.
    for (int boundary : {8, 65, 96, 109, 115, 117}) {
        EXPECT_EQ(function_argcount(boundary), 0);
        EXPECT_EQ(find_function(boundary), nullptr);
    }
    EXPECT_EQ(find_function(-1), nullptr);
    EXPECT_EQ(find_function(120), nullptr);
}

TEST(FunctionTables, ArgumentCountsFollowTheCodeRanges) {
    struct Row {
        // The rows take the codes next to each boundary, so shifting a range by one shows up here.
        // Code 120, just past the last range, counts as 0.
        int code, count;
    } rows[] = {{0, 0}, {7, 0}, {9, 1}, {64, 1}, {66, 2}, {95, 2}, {97, 3},
                {108, 3}, {110, 4}, {114, 4}, {116, 5}, {118, 6}, {119, 6}, {120, 0}};
    for (const Row &r : rows) EXPECT_EQ(function_argcount(r.code), r.count) << r.code;
}

TEST(ClampInt, TruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(clamp_int(2.9), 2);
    EXPECT_EQ(clamp_int(-2.9), -2);
    EXPECT_EQ(clamp_int(1e12), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(clamp_int(-1e12), -2147483647 - 1);
    EXPECT_EQ(clamp_int(0.0 / 0.0), 0);
}

// Returns a std::string copy of the static buffer, so the next call may overwrite it. A zero
// result of myformat becomes "<invalid>", which no valid row expects.
std::string formatted(double x, const char *format, const char *sep = nullptr) {
    static char out[STRING_SIZE];
    if (!myformat(out, x, format, sep)) return "<invalid>";
    return out;
}

// A picture sets the width: "###.##" is six characters, so 3.14 gets two leading blanks. A number
// that does not fit, or is not finite, gives back the picture itself. In sep the first character
// replaces the commas and the second the point, so 1,234.5 becomes 1.234,5.
TEST(Myformat, PicturesAndPrintfFormats) {
    struct Row {
        double x;
        const char *format, *sep, *expected;
    } rows[] = {
        {3.14159, "###.##", nullptr, "  3.14"},
        {-3.14159, "###.##", nullptr, " -3.14"},
        {1234.5, "#,###.#", ".,", "1.234,5"},
        {1234.5, "#,,###.#", ".,", "1..234,5"},  // every separator is replaced
        {-0.001, "#.##", nullptr, "0.00"},
        {12345, "###", nullptr, "###"},
        {-5, "#", nullptr, "#"},
        {1.0 / 0.0, "##.#", nullptr, "##.#"},
        {0.0 / 0.0, "##.#", nullptr, "##.#"},
        {1e15, "################", nullptr, "1000000000000000"},
        {3.14159, "%8.3f", nullptr, "   3.142"},
        {1, "%+5.1f", nullptr, " +1.0"},
        {1, "%f", nullptr, "<invalid>"},
        {1, "%-5", nullptr, "<invalid>"},
        {1, "% -5.2f", nullptr, " 1.00"},
        {1, "%10000.1f", nullptr, "<invalid>"},  // would not fit the buffer
        {1, "%.9999f", nullptr, "<invalid>"},
        {1, "%99999999999999999999f", nullptr, "<invalid>"},
        {1, "%5.1fx", nullptr, "<invalid>"},
        {1, "%5.1lf", nullptr, "<invalid>"},
        {1, "%5.1f%n", nullptr, "<invalid>"},
        {1, "#x", nullptr, "<invalid>"},
    };
    for (const Row &r : rows) EXPECT_EQ(formatted(r.x, r.format, r.sep), r.expected) << r.format;
}

std::string digits(double x, int base) {
    qstring *s = dec2other(x, base);
    std::string text(s->text, s->len);
    qs_unref(s);
    return text;
}

TEST(BaseConversion, BothWays) {
    EXPECT_EQ(digits(255, 16), "ff");
    EXPECT_EQ(digits(-255, 16), "-ff");
    EXPECT_EQ(digits(0, 2), "0");
    EXPECT_EQ(digits(-0.5, 2), "-0");
    EXPECT_EQ(digits(65536, 16), "10000");
    // 1e300 needs 997 bits, and at four bits a digit that makes 250 hexadecimal digits.
    EXPECT_EQ(digits(1e300, 16).size(), 250u);
    EXPECT_EQ(digits(1.0 / 0.0, 16), "inf");
    EXPECT_EQ(other2dec("ff", 2, 16), 255);
    EXPECT_EQ(other2dec("aBcD", 4, 16), 0xabcd);
    EXPECT_EQ(other2dec("1101", 4, 2), 13);
    EXPECT_EQ(other2dec("", 0, 2), 0);
}

TEST(Glob, WildcardsAndLiterals) {
    struct Row {
        const char *s, *pattern;
        int expected;
    } rows[] = {
        {"abc", "a*", 1},  {"abc", "a?c", 1},  {"abc", "*", 1},      {"abc", "A*", 0},
        {"abc", "ab", 0},  {"", "*", 1},       {"", "?", 0},         {"", "", 1},
        {"a", "", 0},      {"abc", "**c", 1},  {"abc", "*?*?*?", 1}, {"ab", "*?*?*?", 0},
        {"mississippi", "m*iss*pi", 1},        {"mississippi", "m*iss*x", 0},
        {"a*b", "a*b", 1}, {"axxb", "a*b*", 1}, {"abcabd", "*abd", 1},
    };
    for (const Row &r : rows) EXPECT_EQ(do_glob(r.s, r.pattern), r.expected) << r.s << " " << r.pattern;
}

TEST(Glob, ManyStarsStayFast) {
    // Backtracking over every '*' would take ages here; one remembered '*' does not.
    std::string s(5000, 'a'), pattern;
    // Forty "*a" and a final "*b" cannot match a text without a "b", so the matcher has to exhaust
    // its choices before it fails.
    for (int i = 0; i < 40; i++) pattern += "*a";
    pattern += "*b";
    EXPECT_EQ(do_glob(s.c_str(), pattern.c_str()), 0);
    s += 'b';
    EXPECT_EQ(do_glob(s.c_str(), pattern.c_str()), 1);
}

TEST(Fromto, SharesWholeTextsAndCutsParts) {
    qstring *s = qs_from("hello");
    // Both positions count from 0 and are inclusive: 1 to 3 of "hello" is "ell". Positions outside
    // the text are cut to it.
    qstring *all = fromto(s, -3, 99);
    EXPECT_EQ(all, s);  // the whole text is shared, not copied
    qstring *part = fromto(s, 1, 3);
    EXPECT_EQ(std::string(part->text, part->len), "ell");
    qstring *none = fromto(s, 3, 2);
    EXPECT_EQ(none->len, 0u);
    // The shared result holds a reference of its own, so both all and s are released although they
    // are the same string.
    qs_unref(all);
    qs_unref(part);
    qs_unref(none);
    qs_unref(s);
}

}  // namespace
