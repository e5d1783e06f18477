// forget_program, which the fuzz targets call after every input: what a
// compiled and run program made is gone, and the next program compiles and
// runs as in a fresh interpreter.
#include <gtest/gtest.h>

#include "builtins/builtins.h"
#include "core.h"
#include "fixture.h"
#include "frontend/grammar.h"
#include "frontend/lexer.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"

namespace {

// Compiles text as the main program and runs it when it compiled; false
// when an error was reported.
bool compile_and_run(const char *text) {
    static bool opened = false;
    if (!opened) {
        open_main(nullptr, "", "unit program");
        opened = true;
    }
    errorlevel = DEBUG;
    endreason = 0;
    program_state = 2;
    yylineno = 1;
    open_string(text);
    if (yyparse() != 0) return false;
    add_command(cmd::END, nullptr);
    if (errorlevel <= ERROR) return false;
    program_state = 3;
    run_it(nullptr);
    program_state = 1;
    return errorlevel > ERROR;
}

double number(const char *name) {
    symbol *s = get_sym(name, SYM_NUMBER, smFIND);
    return s ? s->value : -1;
}

TEST(Teardown, ForgetsTheProgramAndWhatItsRunMade) {
    reset_unit_runtime();
    forget_program();  // the commands other tests made would run first
    ASSERT_TRUE(compile_and_run(
        "label here : a = 1 : dim b(10) : b(3) = 5 : s$ = \"abc\" + \"d\" : data 7, \"x\"\n"
        "sub f(x) : local l$ : l$ = \"y\" : return x + 1 : end sub\n"
        "for i = 1 to 100 : c = f(i) : next i : read d\n"));
    EXPECT_EQ(number("main.c"), 101);
    EXPECT_EQ(number("main.d"), 7);

    forget_program();
    EXPECT_EQ(cmdroot, cmdhead);
    EXPECT_EQ(labelroot, nullptr);
    EXPECT_EQ(search_label("here", slLABEL), nullptr);
    EXPECT_EQ(lastdata, nullptr);
    EXPECT_EQ(get_sym("main.a", SYM_NUMBER, smFIND), nullptr);
    EXPECT_EQ(get_sym("main.b", SYM_ARRAY, smFIND), nullptr);
    EXPECT_EQ(get_sym("main.s$", SYM_STRING, smFIND), nullptr);
    EXPECT_EQ(symhead, symroot);
    EXPECT_EQ(stackhead->next, stackroot);
    symbol *os = get_sym("main.qoros$", SYM_STRING, smFIND);
    ASSERT_NE(os, nullptr);
    EXPECT_STREQ(os->str->text, "BeOS");

    // A second program: the same names start afresh, and the first one's
    // labels, SUBs and DATA are not found.
    ASSERT_TRUE(compile_and_run("sub f(x) : return x * 2 : end sub : c = f(4) : data 9 : read d\n"));
    EXPECT_EQ(number("main.c"), 8);
    EXPECT_EQ(number("main.d"), 9);
    EXPECT_EQ(number("main.a"), -1);
    forget_program();
    EXPECT_FALSE(compile_and_run("gosub here\n"));
    forget_program();
    EXPECT_FALSE(compile_and_run("read d\n"));
    forget_program();
    reset_unit_runtime();
}

}  // namespace
