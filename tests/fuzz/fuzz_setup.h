// What the fuzz targets share (included by the one source of each target): the driver's start-up done once, the
// compile-time state an abandoned parse leaves reset, and the way a fatal
// report (which ends the interpreter through end_it) ends only the current
// input: the targets are linked with --wrap for end_it.
#pragma once

#include <csetjmp>
#include <cstdlib>

#include "core.h"
#include "frontend/grammar.h"
#include "frontend/lexer.h"
#include "driver/driver.h"
#include "runtime/teardown.h"

static std::jmp_buf leave_input;

// Every end_it of the library lands here (see the link options).
extern "C" [[noreturn]] void __wrap__Z6end_itv() { std::longjmp(leave_input, 1); }

// The driver's start-up, once: buffers, runtime tables, the main libfile.
static bool set_up() {
    string = static_cast<char *>(std::malloc(STRING_SIZE));
    errorstring = static_cast<char *>(std::malloc(STRING_SIZE));
    string[0] = errorstring[0] = '\0';
    infolevel = std::getenv("QOR_FUZZ_VERBOSE") ? WARNING : -1;
    initialize();
    program_state = 2;
    if (setjmp(leave_input) == 0) open_main(nullptr, "", "fuzz input");
    return true;
}

// The compile-time state an abandoned parse may leave behind.
static void reset_compiler() {
    errorlevel = DEBUG;
    program_state = 2;
    endreason = 0;
    exitcode = 0;
    yylineno = 1;
    function_type = 0;
    my_free(current_function);  // a parse abandoned inside a SUB
    current_function = nullptr;
    exported = 0;
    in_loop = 0;
    missing_endif = missing_next = missing_wend = 0;
    missing_until = missing_loop = missing_endsub = 0;
}

// Frees what the input compiled (and ran) and the state it left; a fatal
// report while freeing ends only that.
static void forget_after_input() {
    if (setjmp(leave_input) == 0) forget_program();
    open_string("");
    include_stack_ptr = 0;
    program_state = 2;
}
