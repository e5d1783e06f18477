// Fuzz target for the front end: every input is compiled as a program text,
// once from a string and once from a file (lexer and grammar; nothing is run).
// A fatal report, which ends the interpreter through end_it, ends only the
// current input here: the target is linked with --wrap for end_it.
//
// Build and run (compiled commands are never freed, so keep runs short and
// repeat them over the same corpus):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DQOR_FUZZ=ON
//   cmake --build build-fuzz --target fuzz_frontend
//   ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz_frontend -max_len=20000
//       -timeout=5 -max_total_time=25 -rss_limit_mb=6000 -close_fd_mask=3
//       -dict=tests/fuzz/frontend.dict CORPUS tests/programs/*/
//   (one command line)
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core.h"
#include "frontend/grammar.h"
#include "frontend/lexer.h"
#include "driver/driver.h"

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
    current_function = nullptr;
    exported = 0;
    in_loop = 0;
    missing_endif = missing_next = missing_wend = 0;
    missing_until = missing_loop = missing_endsub = 0;
}

// Compiles the input as a COMPILE text.
static void compile_as_string(const uint8_t *data, size_t size) {
    reset_compiler();
    if (setjmp(leave_input) == 0) {
        open_string(reinterpret_cast<const char *>(data), size);
        yyparse();
    }
}

// Compiles the input as a file read through the lexer's 16384-byte buffers.
static void compile_as_file(const uint8_t *data, size_t size) {
    FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!file) return;
    reset_compiler();
    if (setjmp(leave_input) == 0) {
        open_string("");
        include_stack_ptr = 0;
        push_library_buffer(file);  // the file takes the main program's slot
        yyparse();
    }
    open_string("");  // lets go of the file's buffer
    fclose(file);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static bool ready = set_up();
    (void)ready;
    compile_as_string(data, size);
    if (size > 0) compile_as_file(data, size);
    return 0;
}
