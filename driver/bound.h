// Bound programs and documentation comments: the check whether the running
// executable carries a program, binding a program into a copy of the
// interpreter, and the documentation lines with their docu$ array and listing.
#pragma once

#include "core.h"

// ------------------------------------------------------- bound programs

// 1 when the running executable carries a program; then bound_program is
// open at the text the lexer is to read: the bound libraries and the main
// program, each after a section line (BOUND_SECTION_SUFFIX). A missing or
// corrupt trailer gives 0 (an ordinary interpreter). Called once at start-up.
int isbound();

// Writes the interpreter, the imported libraries and the main program into
// `bound`, which gets the interpreter's permission bits. Refuses to write
// over the interpreter, the program or a library (the same file, however
// spelled). A bound program binds its own embedded text again. 1 on
// success, 0 after an error report. The BIND statement pops its output
// name and calls this.
int mybind(const char *bound);

// ----------------------------------------------- documentation comments

extern command *docuhead;  // first DOCU command; the rest chain via next_in_family
extern int docucount;

// A documentation line of the main program becomes a DOCU command (the text
// passes to the command); lines of libraries are dropped (and freed).
void create_docu(char *text);

// After a clean compilation: fills the global string array main.docu$
// (element 0 empty, then the documentation lines).
void create_docu_array();

// The -doc/-docu listing, done by run_it instead of running the program:
// prints every documentation line, pausing every 24 lines with hold_docu.
void list_docu();

// In the text a bound executable gives the lexer, each section (a library,
// then the main program) starts with a line "import NAME" plus this suffix;
// no import statement of a program can carry it, since library names have
// no ".".
constexpr const char *BOUND_SECTION_SUFFIX = ".__BOUND_SECTION__";
