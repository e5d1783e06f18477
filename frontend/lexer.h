// The lexer: turns program text into the parser's tokens, follows imports
// into library files, owes and pays the implicit ENDIF of one-line IFs, and
// builds the text of syntax-error reports. The scanner itself is generated
// by flex from frontend/lexer.l.
#pragma once

#include <cstddef>
#include <cstdio>

#include "core.h"

struct yy_buffer_state;  // flex's input buffer

constexpr int INCLUDE_STACK_SIZE = 5;      // main program plus four nested imports
constexpr int LEXER_BUFFER_SIZE = 16384;   // bytes of a file held at a time

// Implicit ENDIF tokens owed: the parser raises it for every one-line IF, the
// lexer pays one per IF when the line ends.
extern int fi_pending;

// Line ends read by the lexer itself; only the line argument of the -check
// warning about short IFs.
extern int flex_line;

// Input buffers of the files being read: slot 0 the main program (or the
// COMPILE text), then one per nested import. include_stack_ptr is the slot
// being read.
extern yy_buffer_state *include_stack[INCLUDE_STACK_SIZE];
extern int include_stack_ptr;

// yylineno (core.h) is the current source line, kept by the parser.

// Next token for the parser; sets yylval. 0 after a failed import.
int yylex();

// Prepares reading the main program: from `text` when it is given (the
// -execute option), otherwise from `file` (standard input in interactive
// mode, where an empty line ends the program). `name` names the main
// program's libfile, whose short name is "main".
void open_main(FILE *file, const char *text, const char *name);

// Makes the lexer read `text` from now on (COMPILE); earlier input is
// dropped. The text is copied.
void open_string(const char *text);
void open_string(const char *text, size_t len);

// Makes `file` (a library opened by import_lib) the input of the slot
// include_stack_ptr. The lexer closes the file when its text has ended.
void push_library_buffer(FILE *file);

// The parser's syntax-error report: the message, " at ", and the token it
// stopped at (quoted) or "end of line". Reported at level error. Bison's
// own texts "syntax error" and "memory exhausted" are given as "parse error"
// and "parser stack overflow".
void yyerror(const char *message);

// Replaces the escape sequences of a string literal in place and returns
// the text: \" \' \? \\, \a \b \f \n \r \t \v, \x with one or two hex
// digits; "\x" without a hex digit ends the text there.
char *replace(char *text);
