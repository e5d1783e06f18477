// Temporary stand-ins for what the driver's execution loop and start-up call
// in other areas, until their real definitions land (those win at link
// time). Each reports at level error that its statement is not available.
#include "core.h"
#include "handlers.h"

#include <cstdio>
#include <cstring>

#define WEAK __attribute__((weak))

namespace {
void not_yet(const char *what) {
    std::snprintf(string, STRING_SIZE, "'%s' is not available yet", what);
    error(ERROR, string);
}
}  // namespace

#define STUB(h) \
    WEAK void h(command *) { not_yet(#h); }
STUB(jump) STUB(myreturn) STUB(decide) STUB(skipper) STUB(findnop) STUB(skiponce)
STUB(resetskiponce) STUB(require) STUB(retval) STUB(compile) STUB(execute) STUB(dim)
STUB(doarray) STUB(arraylink) STUB(pusharrayref) STUB(clearrefs) STUB(query_array)
STUB(makelocal) STUB(makestatic) STUB(numparam) STUB(pushsymlist) STUB(popsymlist)
STUB(function_or_array) STUB(startfor) STUB(forcheck) STUB(forincrement) STUB(next_case)
STUB(mybreak) STUB(mycontinue) STUB(push_switch_mark) STUB(clean_switch_mark)
STUB(logical_shortcut) STUB(switch_compare) STUB(dblbin) STUB(negate) STUB(boole)
STUB(dblrelop) STUB(strrelop) STUB(token) STUB(tokenalt) STUB(concat) STUB(changestring)
STUB(glob) STUB(exception) STUB(poke) STUB(pokefile) STUB(mywait) STUB(mybell)
STUB(restore) STUB(readdata) STUB(print) STUB(myread) STUB(onestring) STUB(chkprompt)
STUB(myopen) STUB(checkopen) STUB(myclose) STUB(myseek) STUB(testeof) STUB(push_switch)
STUB(pop_switch) STUB(mymove) STUB(clearscreen) STUB(colour) STUB(putchars)
#undef STUB

WEAK void function(command *, QorInterface *) { not_yet("function"); }
WEAK void openwin(command *, QorInterface *) { not_yet("openwin"); }
WEAK void closewin(command *, QorInterface *) { not_yet("closewin"); }
WEAK int mybind(const char *) {
    not_yet("bind");
    return 0;
}

// Bound programs and documentation (libraries area).
WEAK int isbound() { return 0; }
WEAK void create_docu_array() {}
WEAK void list_docu() {}

// The GUI side's count of open windows.
WEAK int winopened = 0;

// The parser trace switch (bison defines it when tracing is built in).
WEAK int yydebug = 0;

// The lexer's start: until the real one lands, read the file or the text.
extern FILE *yyin;
WEAK void open_main(FILE *file, const char *text, const char *) {
    if (text) {
        size_t len = std::strlen(text);
        yyin = len ? fmemopen(const_cast<char *>(text), len, "r") : std::fopen("/dev/null", "r");
    } else {
        yyin = file;
    }
}
