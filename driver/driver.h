// The driver: process start-up, the command line, the run from compile to
// shutdown and signal handling.
#pragma once

#include <csignal>

#include "common/globals.h"
#include "core.h"

// ------------------------------------------------------------ start-up

// Application signature: "application/x-vnd.qor-app" or the quoted text after
// MIMETYPE in the first 1024 bytes of the first non-option argument's file.
// Lives in a static buffer.
const char *readSignature(int argc, char **argv);

// Entry of the interpreter, on the main thread: `list` points at three
// items (argc as an intptr_t, argv, the application object). Calls mmain.
void *interpreter(void *list);

// The whole interpreter run; ends through end_it, so it never returns. A
// program that may use the GUI is executed on a thread of its own
// (QorInterface::ExecuteOnThread), the others where they were compiled.
[[noreturn]] void mmain(int argc, char **argv, QorInterface *app);

// The part of the run after compiling: the execution (or the reason there
// is none), the closing reports and end_it.
[[noreturn]] void execute_and_end();

// Whether the compiled program may reach the GUI: it has a GUI statement, a
// GUI function, or a COMPILE whose code could hold either.
bool may_use_gui();

// Runtime tables: symbol lists, value stack, first command, streams, key names.
void initialize();

// The empty first command: cmdroot = cmdhead, commandcount 0.
void init_command_list();

// Path of the interpreter's own executable: argv0 itself or found on the
// PATH, as long as that is the running executable; else its real path.
char *find_interpreter(const char *argv0);

// Reaction to the signals installed by ON INTERRUPT (install them with
// install_signal_handler). Async-signal-safe: for hang-up, interrupt, quit
// (and an abort sent by another process) it records the signal, which the
// execution loop reports at level fatal after the current command; an abort
// raised inside the interpreter, a floating-point exception and a
// segmentation fault write their message and leave at once. Once the run is
// over (program_state 4) any of them ends the process with status 1.
void signal_handler(int sig);

// Installs signal_handler for sig so that blocking reads and waits are
// interrupted (no automatic restart) and the run can stop promptly.
void install_signal_handler(int sig);

// pending_signal and report_pending_signal live in common/globals.h and
// common/report.h.

// --------------------------------------------------------- command line

// Options, program source and program arguments; ends with
// qi_SetMainFileName and open_main.
void parse_arguments(int argc, char **argv);

// Option matching: `word` (one "-" dropped from a "--x" word) is a prefix of
// `name` at least `min` characters long.
bool equal(const char *name, const char *word, int min);

// Prints the help topic asked for by word (help, version, licence, usage)
// to standard error.
void do_help(const char *word);

// ------------------------------------------------------------ reporting

extern int lastline;  // line of the last printed location (-1 before the first)

// The reporting function and its friends live in common/report.h.
