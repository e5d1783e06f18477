// The check of the contract between the code generator and the speed-ups
// (shapes.h): every marked command against its layout, and the list of the
// fused code a run built.
#include "runtime/shapes.h"

#include "runtime/fusion.h"

#include <cstdio>

bool checking_shapes = false;

namespace {

const char *shape_name(int shape) {
    switch (shape) {
    case shFOR_STEP: return "FOR step";
    case shSUB_ENTRY: return "SUB entry";
    case shSUB_EXIT: return "SUB exit";
    case shELEMENT: return "element access";
    default: return "sequence";
    }
}

bool layout_matches(const command *c) {
    switch (c->emitted) {
    case shFOR_STEP: return for_step_layout(c);
    case shSUB_ENTRY: return sub_entry_layout(c);
    case shSUB_EXIT: return sub_exit_layout(c);
    case shELEMENT: return element_access_layout(c);
    default: return true;
    }
}

}  // namespace

void check_shapes() {
    for (command *c = cmdroot; c && c != cmdhead; c = c->next) {
        if (c->emitted == shNONE || layout_matches(c)) continue;
        std::snprintf(string, STRING_SIZE, "the %s at line %d is not what its speed-up recognises",
                      shape_name(c->emitted), c->line);
        error(ERROR, string);
    }
}

void list_fused_code() {
    for (command *c = cmdroot; c && c != cmdhead; c = c->next) {
        // A name with arguments may have turned out to be a SUB.
        if (c->emitted == shELEMENT && element_access_layout(c))
            std::fprintf(stderr, "element access at line %d\n", c->line);
        int count = fused_operations(c);
        if (count) std::fprintf(stderr, "fused code at line %d: %d operations\n", c->line, count);
    }
}
