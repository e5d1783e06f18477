// The records every subsystem shares: commands, value-stack slots, source
// files and counted strings, with the command list. The runtime is plain
// records and process-global state used by the interpreter thread alone.
// Reporting lives in common/report.h, the driver's globals in
// common/globals.h, the value stack's operations in runtime/stack.h.
#pragma once

#include "common/report.h"

#include <cstddef>

struct command;
struct stackslot;
struct libfile;
struct fused_run;
struct symbol;
struct call_shape;
struct function_dispatch;
class QorInterface;

// ---------------------------------------------------------------- kinds

namespace cmd {
enum kind {
#define KIND(number, name, display) name = number,
#include "commands.def"
#undef KIND
};
}

// The markers the execution loop passes over (other handlers search for
// them), as case labels.
#define IDLE_KINDS                 \
    case cmd::LABEL:               \
    case cmd::cSUBLINK:            \
    case cmd::NOP:                 \
    case cmd::BREAK_HERE:          \
    case cmd::CONTINUE_HERE:       \
    case cmd::CONTINUE_CORRECTION: \
    case cmd::BREAK_MARK:          \
    case cmd::USER_FUNCTION:       \
    case cmd::END_FUNCTION:        \
    case cmd::DOCU:                \
    case cmd::DATA:

// Kinds of value-stack entries; 10 to 12 are only asked for when popping.
enum stackkind {
    stGOTO = 0,
    stSTRING = 1,
    stSTRINGARRAYREF = 2,
    stNUMBER = 3,
    stNUMARRAYREF = 4,
    stLABEL = 5,
    stRETADD = 6,
    stRETADDCALL = 7,
    stFREE = 8,
    stROOT = 9,
    stANY = 10,
    stSTRING_OR_NUMBER = 11,
    stSTRING_OR_NUMBER_ARRAYREF = 12,
    stSWITCH_MARK = 13,
    stSWITCH_STRING = 14,
    stSWITCH_NUMBER = 15,
};

// ------------------------------------------------------------- strings

// A counted, shared text. Program strings travel as these so that pushing a
// variable onto the stack or passing it around never copies its characters.
// `text` always ends in a NUL byte (not counted in `len`); the text itself
// may contain NULs. A string with refs > 1 must not be changed in place:
// take qs_unique() first.
struct qstring {
    int refs;
    size_t len;
    size_t cap;  // room in text, not counting the final NUL
    char text[1];
};

qstring *qs_make(const char *text, size_t len);  // new string, refs 1
qstring *qs_from(const char *text);              // from a C text (NULL gives "")
qstring *qs_empty();                             // a new reference to the shared ""
qstring *qs_unique(qstring *s);                  // s itself if refs == 1, else a private copy (drops one ref of s)
qstring *qs_reserve(qstring *s, size_t len);     // unique s with room for len characters
qstring *qs_append(qstring *s, const char *text, size_t len);  // unique s with text appended
inline qstring *qs_ref(qstring *s) {
    s->refs++;
    return s;
}
void qs_free(qstring *s);
inline void qs_unref(qstring *s) {
    if (s && --s->refs == 0) qs_free(s);
}

// -------------------------------------------------------------- records

// One compiled instruction of the doubly linked command list. Created only by
// add_command and never freed.
struct command {
    int type;
    int serial;
    command *prev;
    command *next;
    void *payload;          // kind-specific: a qstring (PUSHSTR), a label name, a prefix ...
    void *symbol_cache;     // run-time cache of what `name` resolved to
    command *jump_cache;    // run-time cache of the jump destination
    char *name;             // symbol, label or subroutine referred to, or NULL
    command *next_named;    // next command of the same SUB body with a name
    command *next_in_family;// labels and sublinks, DATA commands, DOCU commands
    int operand;
    int extra;
    int line;
    libfile *source;
    int switch_id;
    int emitted;            // the generated sequence this command starts, for its speed-up (shapes.h)
    double value;           // the number of PUSHDBL and other numeric operands
    fused_run *fused;       // run-time: the numeric code from here on done as one (fusion.h)

    // What symbol_cache holds, by kind (commands.def); NULL until resolved.
    // PUSHDBLSYM, POPDBLSYM: the variable's number. PUSHSTRSYM, POPSTRSYM,
    // PUSHSTRPTR: the variable's text pointer. DOARRAY: the array's symbol.
    // FUNCTION: how its code is called. SKIPONCE: the DECIDE of its loop's
    // step. QCALL: what the call engine learnt of the SUB.
    double *number_variable() const { return static_cast<double *>(symbol_cache); }
    qstring **text_variable() const { return static_cast<qstring **>(symbol_cache); }
    symbol *array_symbol() const { return static_cast<symbol *>(symbol_cache); }
    const function_dispatch *function_way() const { return static_cast<const function_dispatch *>(symbol_cache); }
    command *step_decide() const { return static_cast<command *>(symbol_cache); }
    call_shape *call_shape_of() const { return static_cast<call_shape *>(symbol_cache); }
    // What payload holds for PUSHSYMLIST: its SUB's call shape, once known.
    call_shape *entry_shape() const { return static_cast<call_shape *>(payload); }

    // What extra holds, by kind (commands.def), to set and to read.
    int &item_kind() { return extra; }        // PRINT READ DATA READDATA POKE POKEFILE: 'd', 's', ...
    int &array_type() { return extra; }       // DIM: 'd' or 's', upper case for a global array
    int &access_mode() { return extra; }      // DOARRAY: 0 to 4
    int &open_parts() { return extra; }       // OPEN: bit 1 stream given, bit 2 mode given
    int &expected_result() { return extra; }  // RETVAL: 1 number, 2 string
    int &to_return() { return extra; }        // CLEAN_SWITCH_MARK: down to the return address
    int &switches_left() { return extra; }    // CONTINUE: SWITCH statements left on the way
    int &entry_class() { return extra; }      // PUSHSYMLIST: 1 a plain entry, -1 not, 0 unknown yet
    int &exit_class() { return extra; }       // CLEARREFS at an exit: 2 or 1 plain, -1 not, 0 unknown yet
    int item_kind() const { return extra; }
    int array_type() const { return extra; }
    int access_mode() const { return extra; }
    int open_parts() const { return extra; }
    int expected_result() const { return extra; }
    int to_return() const { return extra; }
    int switches_left() const { return extra; }
    int entry_class() const { return extra; }
    int exit_class() const { return extra; }
};

// One value-stack slot. Only the field that fits `type` is meaningful:
// `str` for strings and switch strings, `payload` for names (goto, label,
// array references), `caller` for return addresses, `value` for numbers.
struct stackslot {
    int type;
    stackslot *prev;  // towards the spare slots above the top
    stackslot *next;  // towards the bottom
    char *payload;
    qstring *str;
    command *caller;
    double value;
};

// One compiled source file: the main program or a library.
struct libfile {
    char *path;
    int pathlen;
    char *shortname;
    int shortlen;
    int saved_line;
    command *read_position;
    command *first_data;
    libfile *next;
};

// ------------------------------------------------------- command list

extern command *cmdroot, *cmdhead, *lastcmd, *current;
extern int commandcount;
extern command *lastref;
extern const char *explanation[];
extern libfile *currlib;

command *add_command(int kind, const char *name);
void run_it(QorInterface *app);
