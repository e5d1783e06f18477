// Temporary stand-ins for the built-in functions' public routines, so other
// parts link while the real ones are being written. Each gives way to the
// real definition automatically.
#include "builtins/builtins.h"
#include "handlers.h"

// A weak definition yields to an ordinary one of the same name at link time; without the attribute
// the two would clash as duplicate symbols.
#define WEAK __attribute__((weak))

WEAK int function_argcount(int) { return 0; }
WEAK void create_function(int code) { add_command(cmd::FUNCTION, nullptr)->operand = code; }
WEAK void create_changestring(int code) { add_command(cmd::CHANGESTRING, nullptr)->operand = code; }
WEAK void create_dbldata(double) { add_command(cmd::DATA, nullptr); }
WEAK void create_strdata(const char *) { add_command(cmd::DATA, nullptr); }
WEAK void create_readdata(int type) { add_command(cmd::READDATA, nullptr)->extra = type; }
WEAK void create_restore(const char *) { add_command(cmd::RESTORE, nullptr); }
// Types 's' and 'd' select POKE, any other letter POKEFILE: 'd' gives POKE, 'S' gives POKEFILE.
// The letter itself stays in extra.
WEAK void create_poke(int type) { add_command(type == 's' || type == 'd' ? cmd::POKE : cmd::POKEFILE, nullptr)->extra = type; }
WEAK void create_exception(int flag) { add_command(cmd::EXCEPTION, nullptr)->operand = flag; }
// Terminates dest at once, so that the caller finds an empty text rather than stale bytes.
WEAK int myformat(char *dest, double, const char *, const char *) { dest[0] = '\0'; return 0; }
WEAK qstring *dec2other(double, int) { return qs_empty(); }
WEAK double other2dec(const char *, size_t, int) { return 0; }
WEAK qstring *fromto(qstring *, int, int) { return qs_empty(); }
WEAK int do_glob(const char *, const char *) { return 0; }
WEAK qstring *do_system(const char *) { return qs_empty(); }
WEAK double do_system2(const char *) { return 0; }
WEAK double peek(const char *) { return 0; }
WEAK qstring *peek2(const char *, command *) { return qs_empty(); }
WEAK qstring *peek3(const char *, const char *) { return qs_empty(); }
WEAK double peekfile(int) { return 0; }
WEAK command *lastdata = nullptr;

WEAK void function(command *, QorInterface *) { error(ERROR, "function called but not implemented"); }
// The handlers from here on return without a report and leave the stack as they found it.
WEAK void token(command *) {}
WEAK void tokenalt(command *) {}
WEAK void concat(command *) {}
WEAK void changestring(command *) {}
WEAK void glob(command *) {}
WEAK void exception(command *) {}
WEAK void poke(command *) {}
WEAK void pokefile(command *) {}
WEAK void mywait(command *) {}
WEAK void mybell(command *) {}
WEAK void restore(command *) {}
WEAK void readdata(command *) {}
