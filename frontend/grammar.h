// Compile-time state of the grammar (open blocks, the SUB being compiled,
// loop nesting) and the grammar-side creators of frontend/codegen.cpp: the
// code schemes of IF, the loops, SWITCH, SUB, RETURN, PRINT and INPUT, and
// the small creators for commands that belong to no other area.
#pragma once

#include "core.h"

// ------------------------------------------------------------ parsing

// Compiles the program (or a COMPILE text) into the command list. 0 when the
// program was accepted, non-zero when the parse was abandoned.
int yyparse();

// ---------------------------------------------------- compile-time state

extern int function_type;       // 0 outside a SUB, 1 numeric SUB, 2 string SUB
extern char *current_function;  // qualified name of the SUB being compiled (NULL outside)
extern int exported;            // the SUB being compiled was declared with "export"
extern int in_loop;             // loops and SWITCH statements around the current point (defined with the loops, runtime/symbol.h)
extern int tileol;              // 1 while compiling LINE INPUT, 0 for INPUT
extern int fi_pending;          // implicit ENDIFs owed by one-line IFs (the lexer pays them)

// Open blocks of each kind and the line where the last of them was opened.
extern int missing_endif, missing_endif_line;
extern int missing_next, missing_next_line;
extern int missing_wend, missing_wend_line;
extern int missing_until, missing_until_line;
extern int missing_loop, missing_loop_line;
extern int missing_endsub, missing_endsub_line;

// Kinds of block for the end-of-program report.
enum block_kind { BLOCK_IF, BLOCK_FOR, BLOCK_WHILE, BLOCK_REPEAT, BLOCK_DO, BLOCK_SUB };

// report_missing (runtime/symbol.h) warns about a construct inside an open
// loop or block IF, from the counters above.

// An import inside an open loop or IF, one-line IFs included (the library's
// first line would belong to the IF and the rest not): an error.
void report_import_in_block();

// The program ended inside an open block: "%d endif(s) are missing ..." and
// its kin, when the counter of that kind is non-zero.
void report_end_of_program_in(block_kind kind);

// The closing word of a block: one block of that kind fewer is open.
void close_block(block_kind kind);

// ------------------------------------------------ statements, separators

// Before a separator: false when an error has been reported (the parse
// stops). Otherwise advances yylineno by the weight, or returns to the
// importing file for -1.
bool take_separator(int weight);

// The label name for GOTO, GOSUB, LABEL, RESTORE and ON: made local to the
// SUB being compiled, used as written outside SUBs. Static buffer.
const char *label_name(const char *name);

// One command without operands.
command *emit(int kind);
// One command naming a variable, array or SUB: the name is qualified first.
command *emit_named(int kind, const char *name);

double digits_value(const char *digits);   // the number a digit text stands for
void create_string(const char *text);      // PUSHSTR of a literal (NULL: unterminated)
void create_data_string(const char *text); // DATA of a literal (NULL: unterminated)
void create_shortcut(int kind);            // ANDSHORT / ORSHORT and the GOTO past the right operand
void create_shortcut_end(char op);         // LABEL after the right operand, then AND / OR
void create_instr_warning();               // the -check warning of instr(s, s)
void create_call_statement(const char *name);  // CALL and the POP of the unused result

// IF: after the condition (also of ELSIF), at THEN, for a one-line IF,
// after each branch, at the end.
void create_if_condition();
void create_if_then();
void create_short_if();
void create_if_branch_end();
void create_if_end();

// Loops (their code comes from the loop routines of runtime/symbol.h; these
// count the open blocks and check NEXT against its FOR).
void create_for_start();
void create_for_check(const char *var);
bool create_for_end(const char *var, const char *next_var);  // false: 'for' and 'next' do not match
void create_while_start();
void create_repeat_start();
void create_do_start();

// SUB definitions and RETURN.
bool create_sub_start(int exported_flag);  // false: nested SUB
void create_sub_name(const char *name, int type);   // type 1 numeric, 2 string
void create_parameter(const char *name, int kind);  // stNUMBER, stSTRING, stNUMARRAYREF, stSTRINGARRAYREF
void create_parameters_end();
void create_sub_end();
bool create_return(int given);             // 0 nothing, 1 a number, 2 a string; false: "can not return value"

// LOCAL and STATIC items (kind 1 number, 0 string); arrays with their DIM.
void check_in_sub(const char *word);       // "no use for 'local' outside functions"
void create_local(const char *name, int kind);
void create_local_array(const char *name, char type);
void create_static(const char *name, int kind);
void create_static_array(const char *name, char type);

// PRINT and INPUT streams (input 1 for INPUT, 0 for PRINT).
void create_stream_variable(const char *name, int input);
void create_stream_digits(const char *digits, int input);
void create_stream_expression(int input);  // the number is already on the stack
void create_terminal_stream(int input);
void create_colour(int mode);
void create_print_end(int ending);         // 0 line end, ';' or ','
void create_prompt(const char *text, int given);  // given 0: the default "?"
void create_input_target(const char *name, int type, int element);
void create_input_end();

// OPEN statements: form 1 or 3 followed by CHECKOPEN; open s for ... as #n.
void create_open_statement(int form);
void create_open_for(const char *mode);

