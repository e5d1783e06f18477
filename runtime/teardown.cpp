// Freeing a compiled program and what its run made, so that a host that
// compiles and runs many programs in one process (the fuzz targets) keeps
// its memory bounded; the pieces live with the state they free.
#include "core.h"
#include "builtins/builtins.h"
#include "driver/driver.h"
#include "frontend/libraries.h"
#include "io/io.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"

#include <cstdlib>

void forget_program() {
    close_all_streams();
    owned_blocks owned;
    forget_stack(owned);
    forget_symbols(owned);
    forget_call_shapes();
    forget_commands(owned);
    for (void *block : owned) std::free(block);
    forget_labels();
    forget_switches();
    forget_docu();
    forget_fused_budget();
    lastdata = nullptr;
    for (int i = 0; i < libfile_chain_length; i++) {
        libfile_chain[i]->first_data = nullptr;
        libfile_chain[i]->read_position = nullptr;
    }

    endreason = 0;
    exitcode = 0;
    if (symbol *os = get_sym("main.qoros$", SYM_STRING, smGLOBAL)) {
        qs_unref(os->str);
        os->str = qs_from("BeOS");
    }
}
