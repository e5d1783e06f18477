// The process-wide state the driver sets up and every layer may read: where
// the run is, how it ends, the interpreter's own paths and options, the
// program's arguments and the times of its phases.
#pragma once

#include <csignal>
#include <cstdio>

class QorInterface;

extern int program_state;  // 0 starting, 1 initialised, 2 compiling, 3 running, 4 finished
extern int endreason;      // 0 running, 1 error, 2 EXIT, 3 END
extern int exitcode;
extern QorInterface *qor;
extern char *appdirectory;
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

// Set by the signal handler, read by the execution loop (0 when none pending).
extern volatile std::sig_atomic_t pending_signal;
