// Fuzz target for the front end: every input is compiled as a program text,
// once from a string and once from a file (lexer and grammar; nothing is
// run). What an input compiled is freed before the next (forget_program),
// so a run can go on for hours in one process.
//
// Build and run:
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DQOR_FUZZ=ON
//   cmake --build build-fuzz --target fuzz_frontend
//   ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz_frontend -max_len=20000
//       -timeout=5 -rss_limit_mb=2000 -close_fd_mask=3
//       -dict=tests/fuzz/frontend.dict CORPUS tests/programs/*/
//   (one command line)
#include <cstdint>
#include <cstdio>

#include "fuzz_setup.h"

void yy_delete_buffer(yy_buffer_state *buffer);  // flex's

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
        yy_delete_buffer(include_stack[0]);  // the file takes the main program's slot
        include_stack[0] = nullptr;
        include_stack_ptr = 0;
        push_library_buffer(file);
        yyparse();
    }
    open_string("");  // lets go of the file's buffer
    fclose(file);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static bool ready = set_up();
    (void)ready;
    compile_as_string(data, size);
    forget_after_input();
    if (size > 0) compile_as_file(data, size);
    forget_after_input();
    return 0;
}
