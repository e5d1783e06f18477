// Unit tests of the lexer: the token stream and token values that program
// texts give, the short-if payments, the input sources, and the texts of
// syntax-error reports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/globals.h"
#include "frontend/lexer.h"
#include "grammar.tab.h"
#include "runtime/tiers.h"

namespace {

// The listed tokens give their grammar names, so that a failed comparison can be read. A token
// missing from the list still works but shows as "token" and its number, which changes with the
// grammar; add it here before using it in an expected text.
const char *token_name(int token) {
#define NAME_OF(t) \
    case t: return #t;
    switch (token) {
        NAME_OF(tFNUM) NAME_OF(tDIGITS) NAME_OF(tSYMBOL) NAME_OF(tSTRSYM) NAME_OF(tSTRING)
        NAME_OF(tDOCU) NAME_OF(tSEP) NAME_OF(tEOPROG) NAME_OF(tIMPORT) NAME_OF(tIF)
        NAME_OF(tTHEN) NAME_OF(tELSE) NAME_OF(tELSIF) NAME_OF(tENDIF) NAME_OF(tWHILE)
        NAME_OF(tWEND) NAME_OF(tSEND) NAME_OF(tGOTO) NAME_OF(tLABEL) NAME_OF(tEND)
        NAME_OF(tSUB) NAME_OF(tENDSUB) NAME_OF(tDIM) NAME_OF(tEXECUTE2) NAME_OF(tPRINT)
        NAME_OF(tAT) NAME_OF(tCOLOUR) NAME_OF(tGETCHAR) NAME_OF(tWAIT) NAME_OF(tNOT)
        NAME_OF(tEOR) NAME_OF(tPOW) NAME_OF(tNEQ) NAME_OF(tLEQ) NAME_OF(tGEQ) NAME_OF(tEQU)
        NAME_OF(tLTN) NAME_OF(tGTN) NAME_OF(tLEFT) NAME_OF(tSYSTEM) NAME_OF(tSYSTEM2)
        NAME_OF(tPRINTER) NAME_OF(tNEW) NAME_OF(tMESSAGE) NAME_OF(tNUMMESSAGE)
        NAME_OF(tGETNUM) NAME_OF(tGET) NAME_OF(tLINE) NAME_OF(tINPUT) NAME_OF(tFOR)
        NAME_OF(tTO) NAME_OF(tNEXT)
        case 0: return "EOF";
    }
#undef NAME_OF
    // Single-character tokens are their own character code, below 256. The static buffer is
    // overwritten by the next call, which is fine here because describe copies the name at once.
    static char other[16];
    if (token > 0 && token < 256) snprintf(other, sizeof other, "'%c'", token);
    else snprintf(other, sizeof other, "token%d", token);
    return other;
}

// One token as text: its name and, in brackets, its value.
std::string describe(int token) {
    std::string out = token_name(token);
    char number[64];
    // yylval holds a value only for some tokens, and the token decides which member is valid, so
    // each member is read only under its own cases.
    switch (token) {
        case tSEP:
            snprintf(number, sizeof number, "(%d)", yylval.sep);
            out += number;
            break;
        case tFNUM:
            snprintf(number, sizeof number, "(%.15g)", yylval.fnum);
            out += number;
            break;
        case tDIGITS: case tSYMBOL: case tSTRSYM: case tDOCU:
            out += "(" + std::string(yylval.string) + ")";
            break;
        case tSTRING:
            // An unclosed string literal arrives as a null pointer. It is shown as (null) to tell
            // it from the empty string, shown as ("").
            if (!yylval.string) {
                out += "(null)";
                break;
            }
            out += "(\"";
            for (const char *c = yylval.string; *c; c++) {
                if (*c >= 32 && *c < 127) {
                    out += *c;
                } else {
                    // The cast keeps a byte of 128 or more from being sign-extended: 0xc3 prints
                    // as \c3 and not as \ffffffc3 where char is signed.
                    snprintf(number, sizeof number, "\\%02x", (unsigned char)*c);
                    out += number;
                }
            }
            out += "\")";
            break;
    }
    return out;
}

// Tokens until the end of the program (or end of input), blank-separated.
std::string tokens_until_end() {
    std::string out;
    // The limit makes a lexer that never reaches an end token fail the comparison and not hang the
    // test run.
    for (int i = 0; i < 10000; i++) {
        int token = yylex();
        if (!out.empty()) out += " ";
        out += describe(token);
        if (token == tEOPROG || token == 0) break;
    }
    return out;
}

// A main program name not used before in this process (a path is read once).
std::string fresh_name() {
    // The counter gives each call a new name. With a repeated name open_main would not read the
    // program again.
    static int count = 0;
    return "lexer-unit-" + std::to_string(++count) + ".qor";
}

struct Lexer : ::testing::Test {
    void SetUp() override {
        if (!string) string = static_cast<char *>(malloc(STRING_SIZE));
        interactive = false;
        check_compat = false;
        change_infolevel(WARNING);
        program_state = 2;
        yylineno = 1;
        // Each test starts from an opened main program, even those that replace its text through
        // open_string straight away.
        open_main(nullptr, "", fresh_name().c_str());
    }
    std::string lex(const char *text, int owed_endifs = 0) {
        open_string(text);
        // Stands in for the parser: fi_pending is the number of tENDIF tokens the lexer owes for
        // short ifs at the next line end. It is set on every call, so a debt left by one text
        // cannot reach the next.
        fi_pending = owed_endifs;
        return tokens_until_end();
    }
};

// Keywords ignore case and the longest match wins, so "prints" is a name. The forms of "end" with
// a blank do not look at what follows, so "end ifx" is tENDIF and the name x. A name takes in one
// dot at most: "a.b.c" gives a.b, a dot and c. A trailing "$" belongs to the word and can change
// its token, as in left and left$.
TEST_F(Lexer, KeywordsAgainstNames) {
    struct Row {
        const char *text;
        const char *tokens;
    } rows[] = {
        {"PRINT Print print ? Abc", "tPRINT tPRINT tPRINT tPRINT tSYMBOL(Abc) tEOPROG"},
        {"printer prints print$ sin$", "tPRINTER tSYMBOL(prints) tSTRSYM(print$) tSTRSYM(sin$) tEOPROG"},
        {"left left$ LEFT$ system system$", "tSYMBOL(left) tLEFT tLEFT tSYSTEM2 tSYSTEM tEOPROG"},
        {"get get$ message message$ new", "tGETNUM tGET tNUMMESSAGE tMESSAGE tNEW tEOPROG"},
        {"execute$ getscreen$ colour color", "tEXECUTE2 tGETCHAR tCOLOUR tCOLOUR tEOPROG"},
        {"redim dim wait pause sleep xor eor", "tDIM tDIM tWAIT tWAIT tWAIT tEOR tEOR tEOPROG"},
        {"end  sub", "tENDSUB tEOPROG"},
        {"end\tsub", "tENDSUB tEOPROG"},
        {"endsub", "tSYMBOL(endsub) tEOPROG"},
        {"end-sub", "tEND '-' tSUB tEOPROG"},
        {"end ifx", "tENDIF tSYMBOL(x) tEOPROG"},
        {"end if end-if endif fi", "tENDIF tENDIF tENDIF tENDIF tEOPROG"},
        {"end while end-while wend", "tWEND tWEND tWEND tEOPROG"},
        {"end switch end-switch end switch$ end-switch$", "tSEND tSEND tSEND tSEND tEOPROG"},
        {"elsif elseif else", "tELSIF tELSIF tELSE tEOPROG"},
        {"a.b.c lib.f$", "tSYMBOL(a.b) '.' tSYMBOL(c) tSTRSYM(lib.f$) tEOPROG"},
        {"a$b _x9", "tSTRSYM(a$) tSYMBOL(b) tSYMBOL(_x9) tEOPROG"},
        {"pi euler true false pie", "tFNUM(3.14159265358979) tFNUM(2.71828182845905) tFNUM(1) tFNUM(0) tSYMBOL(pie) tEOPROG"},
        {"numparams numparam ( ) NumParams()", "tSYMBOL(numparams) tSYMBOL(numparams) tSYMBOL(numparams) tEOPROG"},
        {"import5", "tSYMBOL(import5) tEOPROG"},
    };
    for (const Row &row : rows) EXPECT_EQ(lex(row.text), row.tokens) << row.text;
}

// Only the spellings in the first row make a single token; "!=", "==", "=<" and "=>" fall apart
// into two. A control character or a byte above 127 gives a blank as its token, so the parser sees
// a character it can reject. A single quote is a plain character in the middle of a line, though
// it opens a comment at the start of one.
TEST_F(Lexer, OperatorsAndCharacters) {
    struct Row {
        const char *text;
        const char *tokens;
    } rows[] = {
        {"^ ** <> <= >= = < > ! @", "tPOW tPOW tNEQ tLEQ tGEQ tEQU tLTN tGTN tNOT tAT tEOPROG"},
        {"!= == =< =>", "tNOT tEQU tEQU tEQU tEQU tLTN tEQU tGTN tEOPROG"},
        {"( ) * + , ; - / . #", "'(' ')' '*' '+' ',' ';' '-' '/' '.' '#' tEOPROG"},
        {"x 'y", "tSYMBOL(x) ''' tSYMBOL(y) tEOPROG"},
        {"& \x01 \xc3", "'&' ' ' ' ' tEOPROG"},
    };
    for (const Row &row : rows) EXPECT_EQ(lex(row.text), row.tokens) << row.text;
}

// Rows with whole numbers start with a name because digits at the start of a line are taken as a
// line number. tDIGITS keeps its text, so 007 keeps its zeros. An "e" without digits is not part
// of the number and becomes a name, and a number too large for a double becomes infinity.
TEST_F(Lexer, Numbers) {
    struct Row {
        const char *text;
        const char *tokens;
    } rows[] = {
        {"1.5 .5 1. 1e5 1.5E-3 2e+2", "tFNUM(1.5) tFNUM(0.5) tFNUM(1) tFNUM(100000) tFNUM(0.0015) tFNUM(200) tEOPROG"},
        {"x 007 123", "tSYMBOL(x) tDIGITS(007) tDIGITS(123) tEOPROG"},
        {"1.5e", "tFNUM(1.5) tSYMBOL(e) tEOPROG"},
        {"x 0x1f", "tSYMBOL(x) tDIGITS(0) tSYMBOL(x1f) tEOPROG"},
        {".e5", "tFNUM(0) tEOPROG"},
        {"1e999", "tFNUM(inf) tEOPROG"},
    };
    for (const Row &row : rows) EXPECT_EQ(lex(row.text), row.tokens) << row.text;
}

// The value of tSEP is the number of line ends it covers: 0 for a colon or a comment, 1 for a line
// end, 2 for two line ends in a row. A blank between two line ends splits them into two tokens of
// 1. The comment forms at the start of a line take their line end with them, so they give a single
// tSEP(1).
TEST_F(Lexer, CommentsAndSeparators) {
    struct Row {
        const char *text;
        const char *tokens;
    } rows[] = {
        {"rem a comment\nx", "tSEP(0) tSEP(1) tSYMBOL(x) tEOPROG"},
        {"REM\tx\nrem\nx", "tSEP(0) tSEP(1) tSEP(1) tSYMBOL(x) tEOPROG"},
        {"rem:x", "tSEP(0) tSYMBOL(x) tEOPROG"},
        {"remark rem.x rem", "tSYMBOL(remark) tSYMBOL(rem.x) tSEP(0) tEOPROG"},  // the last at the end
        {"rem(", "'(' tEOPROG"},
        {"x // note\ny", "tSYMBOL(x) tSEP(0) tSEP(1) tSYMBOL(y) tEOPROG"},
        {"#!/usr/bin/qor\n# note\n' note\nx", "tSEP(1) tSEP(1) tSEP(1) tSYMBOL(x) tEOPROG"},
        {"x\n#last", "tSYMBOL(x) tSEP(1) tSEP(0) tEOPROG"},
        {"x\n\ny\n \nz", "tSYMBOL(x) tSEP(2) tSYMBOL(y) tSEP(1) tSEP(1) tSYMBOL(z) tEOPROG"},
        {"a : b", "tSYMBOL(a) tSEP(0) tSYMBOL(b) tEOPROG"},
        {"\r\n", "tSEP(1) tEOPROG"},
        {"doc\ndocs\ndocu  two\ndocumentation x", "tDOCU() tSEP(1) tSYMBOL(docs) tSEP(1) tDOCU( two) tSEP(1) tDOCU(x) tEOPROG"},
    };
    for (const Row &row : rows) EXPECT_EQ(lex(row.text), row.tokens) << row.text;
}

// Digits at the start of a line become a label: tLABEL, the number as a name, and a tSEP(0) that
// separates it from the statement. That separator is left out when a line end or the end of the
// text follows directly. With "40:x" both the added separator and the colon's own appear. Digits
// elsewhere, as in "label 10", stay tDIGITS.
TEST_F(Lexer, LineNumbers) {
    struct Row {
        const char *text;
        const char *tokens;
    } rows[] = {
        {"10 print x\n", "tLABEL tSYMBOL(10) tSEP(0) tPRINT tSYMBOL(x) tSEP(1) tEOPROG"},
        {"  20 goto 20", "tLABEL tSYMBOL(20) tSEP(0) tGOTO tDIGITS(20) tEOPROG"},
        {"30\n40:x", "tLABEL tSYMBOL(30) tSEP(1) tLABEL tSYMBOL(40) tSEP(0) tSEP(0) tSYMBOL(x) tEOPROG"},
        {"50", "tLABEL tSYMBOL(50) tEOPROG"},
        {"x 60", "tSYMBOL(x) tDIGITS(60) tEOPROG"},
        {"label 10", "tLABEL tDIGITS(10) tEOPROG"},
    };
    for (const Row &row : rows) EXPECT_EQ(lex(row.text), row.tokens) << row.text;
}

// A quote ends the string unless an odd number of backslashes stands before it. \x takes one or
// two hexadecimal digits, so \x4a2 is "J" followed by "2". An unknown escape such as \q keeps its
// backslash. A string still open at the line end or at the end of the text gives null.
TEST_F(Lexer, Strings) {
    struct Row {
        const char *text;
        const char *tokens;
    } rows[] = {
        {"\"Hello\" \"\"", "tSTRING(\"Hello\") tSTRING(\"\") tEOPROG"},
        {"\"a\\\"b\"", "tSTRING(\"a\"b\") tEOPROG"},           // escaped quote inside
        {"\"c\\\\\" x", "tSTRING(\"c\\\") tSYMBOL(x) tEOPROG"},  // even backslashes end it
        {"\"d\\\\\\\"e\"", "tSTRING(\"d\\\"e\") tEOPROG"},
        {"\"\\t\\n\\a\\b\\f\\r\\v\"", "tSTRING(\"\\09\\0a\\07\\08\\0c\\0d\\0b\") tEOPROG"},
        {"\"\\x41\\x4a2\\x7e\"", "tSTRING(\"AJ2~\") tEOPROG"},
        {"\"ab\\xzcd\"", "tSTRING(\"ab\") tEOPROG"},              // \x without a digit ends the text
        {"\"\\q\\?\\'\\\\\"", "tSTRING(\"\\q?'\\\") tEOPROG"},
        {"rem\"x\"", "tSTRING(\"x\") tEOPROG"},
        {"\"open\nx", "tSTRING(null) tSYMBOL(x) tEOPROG"},          // the line end is part of it
        {"\"open", "tSTRING(null) tEOPROG"},
        {"\"open\\\"", "tSTRING(null) tEOPROG"},
        {"\"#rem//\" // c", "tSTRING(\"#rem//\") tSEP(0) tEOPROG"},
    };
    for (const Row &row : rows) EXPECT_EQ(lex(row.text), row.tokens) << row.text;
}

// The owed tENDIF tokens come before the separator of the line end, so the short if closes before
// the next line begins. A colon does not trigger them, and neither does the separator of a
// trailing comment. The end of the text pays the debt as a line end does.
TEST_F(Lexer, ShortIfPaysAtTheLineEnd) {
    struct Row {
        const char *text;
        int owed;
        const char *tokens;
    } rows[] = {
        {"x : y\nz", 2, "tSYMBOL(x) tSEP(0) tSYMBOL(y) tENDIF tENDIF tSEP(1) tSYMBOL(z) tEOPROG"},
        {"x\n\nz", 1, "tSYMBOL(x) tENDIF tSEP(2) tSYMBOL(z) tEOPROG"},
        {"x rem c\n", 1, "tSYMBOL(x) tSEP(0) tENDIF tSEP(1) tEOPROG"},
        {"x rem\n", 1, "tSYMBOL(x) tENDIF tSEP(1) tEOPROG"},
        {"\"abc\n", 1, "tSTRING(null) tENDIF tSEP(1) tEOPROG"},  // the string is reported first
        {"x", 2, "tSYMBOL(x) tENDIF tENDIF tEOPROG"},  // a last line without its line end
        {"\"abc", 1, "tSTRING(null) tENDIF tEOPROG"},
    };
    for (const Row &row : rows) EXPECT_EQ(lex(row.text, row.owed), row.tokens) << row.text;
}

// The warning needs both check_compat and an owed tENDIF. The tokens stay the same as without the
// check, and the second run, which owes nothing, must stay silent.
TEST_F(Lexer, ShortIfWarningWithCheck) {
    check_compat = true;
    testing::internal::CaptureStderr();
    std::string tokens = lex("x : y\n", 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tokens, "tSYMBOL(x) tSEP(0) tSYMBOL(y) tENDIF tSEP(1) tEOPROG");
    EXPECT_NE(err.find("short-if has changed in version 2.71"), std::string::npos) << err;

    testing::internal::CaptureStderr();
    lex("x : y\n", 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Lexer, InteractiveProgramEndsAtAnEmptyLine) {
    // The second line holds a blank and so is not empty; it gives a separator and the program goes
    // on. Only the line end directly after the one of "y" ends it.
    char input[] = "x\n \ny\n\nrest of the input\n";
    FILE *in = fmemopen(input, strlen(input), "r");
    interactive = true;
    open_main(in, nullptr, fresh_name().c_str());
    EXPECT_EQ(tokens_until_end(), "tSYMBOL(x) tSEP(1) tSEP(1) tSYMBOL(y) tEOPROG");
    char rest[64] = "";
    // The lexer must not read ahead of the empty line, because the running program reads its own
    // input from the same stream.
    ASSERT_NE(fgets(rest, sizeof rest, in), nullptr);
    EXPECT_STREQ(rest, "rest of the input\n");  // left for the program
    fclose(in);
}

TEST_F(Lexer, EmptyLinesDoNotEndOtherTexts) {
    // The flag is on, but the text comes from open_string, so the empty line is an ordinary
    // separator of two line ends.
    interactive = true;
    EXPECT_EQ(lex("x\n\ny"), "tSYMBOL(x) tSEP(2) tSYMBOL(y) tEOPROG");
}

TEST_F(Lexer, FileInputAcrossBuffers) {
    // Tokens that straddle the 16384-byte buffer boundary stay whole.
    std::string text;
    while (text.size() < 3 * LEXER_BUFFER_SIZE) text += "abc = \"some text\" : rem c\n";
    // A line has 26 bytes, which does not divide 16384, so the boundaries fall at different places
    // in a line: 4 bytes into it at 16384 and 8 bytes into it, inside the string, at 32768.
    FILE *in = fmemopen(text.data(), text.size(), "r");
    open_main(in, nullptr, fresh_name().c_str());
    int strings = 0, others = 0;
    for (int token = yylex(); token != tEOPROG; token = yylex()) {
        if (token == tSTRING && strcmp(yylval.string, "some text") == 0) strings++;
        else if (token == tSYMBOL && strcmp(yylval.string, "abc") != 0) others++;
    }
    // Each line holds one string, so the count must equal the number of lines. A name cut in two
    // would show up in others.
    EXPECT_EQ(strings, (int)(text.size() / 26));
    EXPECT_EQ(others, 0);
    fclose(in);
}

TEST_F(Lexer, LongTokensFromStrings) {
    // The token is several times as long as the 16384-byte buffer, so the lexer has to hand over a
    // token of any such length in one piece.
    std::string text = "\"" + std::string(100000, 'a') + "\"";
    open_string(text.c_str());
    ASSERT_EQ(yylex(), tSTRING);
    EXPECT_EQ(strlen(yylval.string), 100000u);
}

TEST_F(Lexer, NulBytesAreStrayCharacters) {
    const char text[] = "x\0y";
    // The length is passed because the text contains a zero byte, which would otherwise mark its
    // end. The 3 leaves out the literal's own final zero.
    open_string(text, 3);
    EXPECT_EQ(tokens_until_end(), "tSYMBOL(x) ' ' tSYMBOL(y) tEOPROG");
}

// The report yyerror makes when the parser stops at the n-th token of text.
std::string report_at(const char *text, int n, const char *message = "syntax error") {
    open_string(text);
    for (int i = 0; i < n; i++) yylex();
    testing::internal::CaptureStderr();
    yyerror(message);
    return testing::internal::GetCapturedStderr();
}

// Bytes that cannot be printed appear as hexadecimal codes, so the line end inside an open string
// shows as 0x0a. A line end or the end of the text is reported in words and not as a quoted token.
// For a character of several bytes only the first is named, since each byte is a token of its own.
TEST_F(Lexer, SyntaxErrorTexts) {
    struct Row {
        const char *text;
        int n;
        const char *report;
    } rows[] = {
        {"print )", 2, "parse error at \")\""},
        {"print\n", 2, "parse error at end of line"},
        {"print", 2, "parse error at end of line"},
        {"x \"abc\"", 2, "parse error at \"\"abc\"\""},
        {"x \"ab\n", 2, "parse error at \"\"ab0x0a\""},
        {"x ab\x01", 3, "parse error at \"0x01\""},
        {"x \xc3\xa9", 2, "parse error at \"0xc3\""},
        {"x rem:", 2, "parse error at \"rem:\""},
    };
    for (const Row &row : rows) {
        std::string report = report_at(row.text, row.n);
        // The search starts at the colon, so the location before it is not compared. The line end
        // closes the expected text, so additional words after it would fail.
        EXPECT_NE(report.find(std::string(": ") + row.report + "\n"), std::string::npos)
            << row.text << " gave " << report;
    }
    // "memory exhausted" is the message a Bison parser gives when its stack cannot grow; yyerror
    // rewords it and still names the current token.
    std::string overflow = report_at("x", 1, "memory exhausted");
    EXPECT_NE(overflow.find(": parser stack overflow at \"x\"\n"), std::string::npos) << overflow;
}

TEST_F(Lexer, VeryLongTokensAreShortenedInReports) {
    std::string text = "x " + std::string(50000, 'n');
    std::string report = report_at(text.c_str(), 2);
    // The token alone has 50000 characters, so a report below 2000 shows that it was cut, while
    // the next check makes sure its beginning is kept.
    EXPECT_LT(report.size(), 2000u);
    EXPECT_NE(report.find("parse error at \"nnnn"), std::string::npos);
}

// \x reads at most two digits, so \x4142 is "A" followed by "42", and one digit is enough. Without
// any digit the value is a zero byte, which ends the text. An unknown escape and a lone backslash
// at the end stay as they are.
TEST(Replace, EscapeSequences) {
    struct Row {
        const char *in;
        const char *out;
    } rows[] = {
        {"plain", "plain"},
        {"a\\\"b\\'c\\?d\\\\e", "a\"b'c?d\\e"},
        {"\\x4", "\x04"},
        {"\\x4142", "A42"},
        {"\\xfF", "\xff"},
        {"\\x", ""},
        {"\\z\\", "\\z\\"},
    };
    for (const Row &row : rows) {
        // A string literal must not be written to, so each row is copied into an array before
        // replace gets it. A longer row must still fit the 64 bytes with its final zero.
        char text[64];
        strcpy(text, row.in);
        EXPECT_STREQ(replace(text), row.out) << row.in;
    }
}

}  // namespace
