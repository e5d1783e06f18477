// Documentation comments: the DOCU commands of the main program's
// documentation lines, the docu$ array built from them after compiling, and
// the listing that -doc and -docu print instead of running the program.
#include <cstring>

#include "common/globals.h"
#include "driver/bound.h"
#include "frontend/libraries.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"
#include "runtime/teardown.h"

command *docuhead = nullptr;
int docucount = 0;
static command *docutail = nullptr;

constexpr int DOCU_PAGE = 24;  // lines between pauses of the listing

void create_docu(char *text) {
    // Only the main program's documentation is collected.
    if (inlib) {
        my_free(text);
        return;
    }
    command *docu = add_command(cmd::DOCU, nullptr);
    docu->payload = text ? text : my_strdup("");
    docu->next_in_family = nullptr;
    if (docutail)
        docutail->next_in_family = docu;
    else
        docuhead = docu;
    docutail = docu;
    docucount++;
}

void create_docu_array() {
    symbol *sym = get_sym("main.docu$", SYM_ARRAY, smGLOBAL);
    if (!sym) return;
    if (!sym->arr) sym->arr = create_array('s', 1);
    renew_one_dimension(sym->arr, docucount + 1);
    qstring **texts = string_elements(sym->arr);
    int i = 1;
    for (command *c = docuhead; c && i <= docucount; c = c->next_in_family, i++) {
        qs_unref(texts[i]);
        texts[i] = qs_from(static_cast<const char *>(c->payload));
    }
}

// Waits for the user between pages of the listing.
static void wait_for_return(const char *prompt) {
    fputs(prompt, stdout);
    fflush(stdout);
    char line[256];
    if (!fgets(line, sizeof line, stdin)) clearerr(stdin);
}

void list_docu() {
    int printed = 0;
    for (command *c = cmdroot; c && c != cmdhead; c = c->next) {
        if (c->type != cmd::DOCU) {
            if (infolevel >= DEBUG) std_diag("skipping", c->type, c->name);
            continue;
        }
        if (infolevel >= DEBUG) std_diag("executing", c->type, c->name);
        fputs(static_cast<const char *>(c->payload), stdout);
        fputc('\n', stdout);
        printed++;
        if (hold_docu && printed % DOCU_PAGE == 0) wait_for_return("---Press RETURN to continue ");
    }
    if (printed == 0) fputs("---No embbeded documentation\n", stdout);
    if (hold_docu) wait_for_return("---End of embbedded documentation, press RETURN ");
    fflush(stdout);
}

void forget_docu() {
    docuhead = docutail = nullptr;
    docucount = 0;
}
