// The records every subsystem shares: commands, value-stack slots, source
// files, counted strings, the reporting levels, and the driver's globals.
// The runtime is plain records and process-global state used by the
// interpreter thread alone.
#pragma once

#include <cstddef>
#include <cstdio>

struct command;
struct stackslot;
struct libfile;
struct fused_run;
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

// Reporting levels, most severe first; `infolevel` and `errorlevel` hold them.
enum level { FATAL = 0, ERROR = 1, INFO = 2, DUMP = 3, WARNING = 4, NOTE = 5, DEBUG = 6 };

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
    double value;           // the number of PUSHDBL and other numeric operands
    fused_run *fused;       // run-time: the numeric code from here on done as one (fusion.h)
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

// ------------------------------------------------------ driver globals

extern int program_state;  // 0 starting, 1 initialised, 2 compiling, 3 running, 4 finished
extern int endreason;      // 0 running, 1 error, 2 EXIT, 3 END
extern int exitcode;
extern QorInterface *qor;
extern char *appdirectory;
extern char *string;       // 10000-byte scratch buffer for messages
extern char *errorstring;  // text of the last stream failure
extern int errorcode;
extern int infolevel;
extern int errorlevel;
extern int debug_count, note_count, warning_count, error_count;
extern bool interactive;
extern bool is_bound;
extern FILE *bound_program;
extern char *interpreter_path;
extern char *main_file_name;
extern char *progname;
extern char *explicit_text;  // program text given with -execute
extern char *to_bind;
extern bool check_compat;
extern bool enterkeyflag;
extern bool print_docu, hold_docu;
extern char library_path[];
extern char library_default[];
extern int qorargc;
extern char **qorargv;
extern double compilation_start, compilation_end, execution_end;
extern int yydebug;
extern int yylineno;

constexpr size_t STRING_SIZE = 10000;

// ------------------------------------------------------- command list

extern command *cmdroot, *cmdhead, *lastcmd, *current;
extern int commandcount;
extern command *lastref;
extern const char *explanation[];
extern libfile *currlib;

command *add_command(int kind, const char *name);
void run_it(QorInterface *app);

// ---------------------------------------------------------- reporting

void error(int level, const char *message);
void error_with_line(int level, const char *message, int line);
[[noreturn]] void end_it();
void dump_sub(int flag);
void dump_sym();
const char *strip(const char *name);
void *my_malloc(size_t size);
void my_free(void *block);
char *my_strdup(const char *text);
char *my_strndup(const char *text, size_t n);
const char *my_strerror(int number);

// --------------------------------------------------------- value stack

extern stackslot *stackroot, *stackhead;

stackslot *push();
stackslot *pop(int expected);
void swap();
void duplicate();
void stackdesc(int kind, char *out);
void pushname(const char *text);
void std_diag(const char *action, int kind, const char *name);

// Push helpers used by every handler.
void push_number(double value);
void push_string(qstring *s);                     // takes over the reference
void push_text(const char *text, size_t len);     // copies the text
