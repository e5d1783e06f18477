/* The grammar of qor: statements and expressions, compiled in one pass.
   Every reduction appends commands to the command list; nothing of the parse
   tree is kept. The GUI statement families live in frontend/grammar/*.y and
   are spliced in at the //@FAMILY_ lines (see frontend/grammar/README). */

%{
#include <cstring>
#include <vector>

#include "builtins/builtins.h"
#include "builtins/operators.h"
#include "core.h"
#include "driver/bound.h"
#include "driver/driver.h"
#include "frontend/grammar.h"
#include "frontend/libraries.h"
#include "io/io.h"
#include "runtime/shapes.h"
#include "runtime/stack.h"
#include "runtime/symbol.h"

int yylex();
void yyerror(const char *message);

// The parser's stack starts with room for 200 states and may grow to 10000.
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000

// The parser's own messages, in the words the interpreter reports them.
static const char *parser_message(const char *text) {
    if (std::strcmp(text, "syntax error") == 0) return "parse error";
    if (std::strcmp(text, "memory exhausted") == 0) return "parser stack overflow";
    return text;
}
#define YY_(text) parser_message(text)
%}

/* Values the lexer hands over (the parser's value cell):
     fnum    tFNUM: the number
     string  tDIGITS, tSYMBOL, tSTRSYM, tSTRING, tDOCU: a heap copy of the
             text (NULL for a string that ran to the end of the line)
     sep     tSEP: the line weight (0 ":" and comments, 1 a line end,
             2 two line ends, -1 end of an imported file) */
%union {
    double fnum;
    char *string;
    int sep;
    int code;  /* used inside the grammar only */
}

/* ----------------------------------------------------- valued tokens */
%token <fnum> tFNUM
%token <string> tDIGITS tSYMBOL tSTRSYM tSTRING tDOCU
%token <sep> tSEP
%token tEOPROG tIMPORT

/* ------------------------------------ program structure, control flow */
%token tIF tTHEN tELSE tELSIF tENDIF
%token tFOR tTO tSTEP tNEXT tWHILE tWEND tREPEAT tUNTIL tDO tLOOP
%token tSWITCH tCASE tDEFAULT tSEND tBREAK tCONTINUE
%token tGOTO tGOSUB tON tINTERRUPT tLABEL tRETURN tEND tEXIT tERROR

/* ------------------------ subroutines, declarations, run-time compile */
%token tSUB tENDSUB tLOCAL tSTATIC tEXPORT tRUNTIME_CREATED_SUB
%token tDIM tLET tARDIM tARSIZE tEXECUTE tEXECUTE2 tCOMPILE tBIND

/* ---------------------------------- input, output, files and terminal */
%token tPRINT tUSING tINPUT tREAD tDATA tRESTORE tOPEN tCLOSE tSEEK tTELL
%token tAS tREADING tWRITING tAT tSCREEN tREVERSE tCOLOUR tCLEAR
%token tPUTCHAR tGETCHAR tINKEY tWAIT tBELL tPOKE tPEEK tPEEK2 tMYEOF

/* ---------------------------------------------------------- operators */
%token tAND tOR tNOT tEOR tPOW tNEQ tLEQ tGEQ tEQU tLTN tGTN

/* ---------------------------------------------- numeric functions */
%token tSIN tASIN tCOS tACOS tTAN tATAN tEXP tLOG tSQRT tSQR tINT tFRAC
%token tABS tSIG tMOD tRAN tMIN tMAX tLEN tVAL tASC tDEC tINSTR tRINSTR
%token tSYSTEM2 tTOKEN tSPLIT tGLOB

/* ----------------------------------------------- string functions */
%token tLEFT tRIGHT tMID tSTR tCHR tUPPER tLOWER tTRIM tLTRIM tRTRIM
%token tHEX tBIN tSYSTEM tDATE tTIME tTOKENALT tSPLITALT

/* ------------------------------------------------------- GUI words
   Only the GUI families (frontend/grammar/*.y) use these; they are declared
   here so that the lexer knows every keyword from the start. */
%token tWINDOW tPRINTER tSETUP tNEW tSET tLOCALIZE tBUTTON tALERT tMENU
%token tCHECKBOX tRADIOBUTTON tTEXTCONTROL tLISTBOX tDROPBOX tADD tREMOVE
%token tTEXT tRECT tDRAW tFLUSH tFILEPANEL tLAYOUT tTEXTEDIT tCOUNT tVIEW
%token tBOXVIEW tTABVIEW tELLIPSE tDOT tLINE tCURVE tCIRCLE tSLIDER tOPTION
%token tDROPZONE tCOLORCONTROL tTREEBOX tSORT tTOOLTIP tCOLUMNBOX tCOLUMN
%token tCLIPBOARD tCOPY tSUBMENU tKEYBOARD tSELECT tCALENDAR tSCROLLBAR
%token tCOLLAPSE tEXPAND tSOUND tPLAY tSTOP tSPLITVIEW tSTACKVIEW tTEXTURL
%token tSPINCONTROL tPOPUPMENU tTHREAD tBITMAP tCANVAS tSHORTCUT tSAVE
%token tISCOMPUTERON tSCREENSHOT tSTATUSBAR tIMAGE tSVG tMOUSE tISMOUSEIN
%token tMSEND tNUMMESSAGE tPASTE tMESSAGE tTRANSLATE tGET tMOUSEMOVE tGETNUM

/* ---------------------------------------------------------- precedence
   Loosest first; the six comparisons are six levels of their own. */
%left tOR tEOR
%left tAND
%left tNOT
%left tNEQ
%left tGEQ
%left tLEQ
%left tLTN
%left tGTN
%left tEQU
%left '-' '+'
%left '*' '/'
%left tPOW
%nonassoc UMINUS
/* A "," right after a complete argument list continues the list: a GUI
   query whose short form is the start of a longer one (treebox get s and
   treebox get s, s, n) takes the longer one. */
%precedence ','

//@FAMILY_DECLARATIONS

%code {
// The texts of names, digits and strings stay until the next parse: the
// actions hand them on freely, and the creators copy what they keep. (The
// list itself is never destroyed, so they stay reachable to the end.)
static std::vector<char *> &token_texts = *new std::vector<char *>;

static void release_token_texts() {
    for (char *text : token_texts) my_free(text);
    token_texts.clear();
}

static int next_token() {
    int token = yylex();
    bool text = token == tSYMBOL || token == tSTRSYM || token == tDIGITS || token == tSTRING;
    if (text && yylval.string) token_texts.push_back(yylval.string);
    return token;
}
#define yylex next_token
}

%initial-action { release_token_texts(); }

/* The grammar has no conflicts, and a family must not add any. */
%expect 0
%define parse.trace

/* Never returned by the lexer: they keep the family hooks defined while
   no family adds forms to them. */
%token tNO_FAMILY_STATEMENT tNO_FAMILY_FUNCTION tNO_FAMILY_STRING_FUNCTION

%type <fnum> number const
%type <string> symbol_or_lineno next_symbol
%type <code> sub_head colour_part

%%

/* ============================================================ program */

program: statement_list tEOPROG { if (!take_separator(0)) YYABORT; YYACCEPT; }
    ;

statement_list: statement
    | statement_list separator statement
    ;

separator: tSEP { if (!take_separator($1)) YYABORT; }
    ;

/* ========================================================= statements */

statement: %empty
    | assignment
    | tLET assignment
    | tSYMBOL '(' call_list ')' { create_call_statement($1); }
    | tSTRSYM '(' call_list ')' { create_call_statement($1); }
    | tIMPORT { report_import_in_block(); switchlib(); }
    | tERROR string_expression { emit(cmd::ERROR); }
    | tBREAK { create_break(); }
    | tCONTINUE { create_continue(); }
    | tLOCAL { check_in_sub("local"); } local_items
    | tSTATIC { check_in_sub("static"); } static_items
    | tGOTO symbol_or_lineno { create_goto(label_name($2)); }
    | tGOSUB symbol_or_lineno { create_gosub(label_name($2)); }
    | tON tINTERRUPT tBREAK { create_exception(1); }
    | tON tINTERRUPT tCONTINUE { create_exception(0); }
    | on_selector tGOTO on_goto_targets { on_tail(); }
    | on_selector tGOSUB on_gosub_targets { on_tail(); }
    | tLABEL symbol_or_lineno { create_label(label_name($2), cmd::LABEL); }
    | tCOMPILE string_expression { emit(cmd::COMPILE); }
    | tEXECUTE '(' call_list ')' { create_execute(0); emit(cmd::POP); emit(cmd::POP); }
    | tEXECUTE2 '(' call_list ')' { create_execute(1); emit(cmd::POP); emit(cmd::POP); }
    | print_statement
    | input_statement
    | open_statement
    | tCLOSE hashed_number { emit(cmd::CLOSE); }
    | tSEEK hashed_number ',' expression { emit(cmd::SEEK); emit(cmd::CHECKSEEK); }
    | tSEEK hashed_number ',' expression ',' string_expression { emit(cmd::SEEK2); emit(cmd::CHECKSEEK); }
    | tREAD read_items
    | tDATA data_items
    | tRESTORE { create_restore(""); }
    | tRESTORE symbol_or_lineno { create_restore(label_name($2)); }
    | tRETURN { if (!create_return(0)) YYABORT; }
    | tRETURN expression { if (!create_return(1)) YYABORT; }
    | tRETURN string_expression { if (!create_return(2)) YYABORT; }
    | tDIM dim_items
    | tPUTCHAR string_expression to coordinates { emit(cmd::PUTCHAR); }
    | tCLEAR tSCREEN { emit(cmd::CLEARSCR); }
    | tWAIT expression { emit(cmd::WAIT); }
    | tBELL { emit(cmd::BELL); }
    | tINKEY { create_pushdbl(-1); create_function(fn::INKEY_S); emit(cmd::POP); }
    | tINKEY '(' ')' { create_pushdbl(-1); create_function(fn::INKEY_S); emit(cmd::POP); }
    | tINKEY '(' expression ')' { create_function(fn::INKEY_S); emit(cmd::POP); }
    | tSYSTEM2 '(' string_expression ')' { create_function(fn::SYSTEM); emit(cmd::POP); }
    | tPOKE string_expression ',' string_expression { create_poke('s'); }
    | tPOKE string_expression ',' expression { create_poke('d'); }
    | tPOKE hashed_number ',' string_expression { create_poke('S'); }
    | tPOKE hashed_number ',' expression { create_poke('D'); }
    | tEND { emit(cmd::END); }
    | tEXIT { create_pushdbl(0); emit(cmd::EXIT); }
    | tEXIT expression { emit(cmd::EXIT); }
    | tDOCU { create_docu($1); }
    | tBIND string_expression { emit(cmd::BIND); }
    | if_statement
    | for_statement
    | while_statement
    | repeat_statement
    | do_statement
    | switch_statement
    | sub_definition
    | family_statement
    ;

symbol_or_lineno: tSYMBOL
    | tDIGITS
    ;

/* --------------------------------------------------------- assignments */

assignment: tSYMBOL tEQU expression { emit_named(cmd::POPDBLSYM, $1); }
    | tSYMBOL '(' call_list ')' tEQU expression { create_doarray(dotify($1, 0), 1); }
    | tSTRSYM tEQU string_expression { emit_named(cmd::POPSTRSYM, $1); }
    | tSTRSYM '(' call_list ')' tEQU string_expression { create_doarray(dotify($1, 0), 3); }
    | tMID '(' string_scalar_or_array ',' expression ',' expression ')' tEQU string_expression { create_changestring(fn::MID_S); }
    | tMID '(' string_scalar_or_array ',' expression ')' tEQU string_expression { create_changestring(fn::MID2_S); }
    | tLEFT '(' string_scalar_or_array ',' expression ')' tEQU string_expression { create_changestring(fn::LEFT_S); }
    | tRIGHT '(' string_scalar_or_array ',' expression ')' tEQU string_expression { create_changestring(fn::RIGHT_S); }
    ;

/* ------------------------------------------------ LOCAL, STATIC, DIM */

local_items: local_item
    | local_items ',' local_item
    ;

local_item: tSYMBOL { create_local($1, 1); }
    | tSTRSYM { create_local($1, 0); }
    | tSYMBOL '(' call_list ')' { create_local_array($1, 'd'); }
    | tSTRSYM '(' call_list ')' { create_local_array($1, 's'); }
    ;

static_items: static_item
    | static_items ',' static_item
    ;

static_item: tSYMBOL { create_static($1, 1); }
    | tSTRSYM { create_static($1, 0); }
    | tSYMBOL '(' call_list ')' { create_static_array($1, 'D'); }
    | tSTRSYM '(' call_list ')' { create_static_array($1, 'S'); }
    ;

dim_items: dim_item
    | dim_items ',' dim_item
    ;

dim_item: tSYMBOL '(' call_list ')' { create_dim(dotify($1, 0), 'D'); }
    | tSTRSYM '(' call_list ')' { create_dim(dotify($1, 0), 'S'); }
    ;

/* ------------------------------------------------------------ ON ... */

on_selector: tON expression { on_head(); }
    ;

on_goto_targets: symbol_or_lineno { on_target(label_name($1), 0); }
    | on_goto_targets ',' symbol_or_lineno { on_target(label_name($3), 0); }
    ;

on_gosub_targets: symbol_or_lineno { on_target(label_name($1), 1); }
    | on_gosub_targets ',' symbol_or_lineno { on_target(label_name($3), 1); }
    ;

/* ------------------------------------------------------- READ, DATA */

read_items: read_item
    | read_items ',' read_item
    ;

read_item: tSYMBOL { create_readdata('d'); emit_named(cmd::POPDBLSYM, $1); }
    | tSTRSYM { create_readdata('s'); emit_named(cmd::POPSTRSYM, $1); }
    | tSYMBOL '(' call_list ')' { create_readdata('d'); create_doarray(dotify($1, 0), 1); }
    | tSTRSYM '(' call_list ')' { create_readdata('s'); create_doarray(dotify($1, 0), 3); }
    ;

data_items: data_item
    | data_items ',' data_item
    ;

data_item: tSTRING { create_data_string($1); }
    | const { create_dbldata($1); }
    ;

const: number
    | '+' number { $$ = $2; }
    | '-' number { $$ = -$2; }
    ;

number: tFNUM
    | tDIGITS { $$ = digits_value($1); }
    ;

/* --------------------------------------------------------------- PRINT */

print_statement: tPRINT { create_terminal_stream(0); } print_body
    | tPRINT stream_part stream_print_body
    ;

stream_part: '#' tSYMBOL { create_stream_variable($2, 0); }
    | '#' tDIGITS { create_stream_digits($2, 0); }
    | '#' '(' expression ')' { create_stream_expression(0); }
    | tREVERSE { create_colour(1); create_terminal_stream(0); }
    | colour_part { create_colour($1); create_terminal_stream(0); }
    | at_part { emit(cmd::MOVE); create_terminal_stream(0); }
    | tREVERSE at_part { emit(cmd::MOVE); create_colour(1); create_terminal_stream(0); }
    | colour_part at_part { emit(cmd::MOVE); create_colour($1); create_terminal_stream(0); }
    | at_part tREVERSE { create_colour(1); emit(cmd::MOVE); create_terminal_stream(0); }
    | at_part colour_part { create_colour($2); emit(cmd::MOVE); create_terminal_stream(0); }
    ;

at_part: tAT '(' expression ',' expression ')'
    ;

colour_part: tCOLOUR '(' string_expression ')' { $$ = 2; }
    | tCOLOUR '(' string_expression ',' string_expression ')' { $$ = 3; }
    ;

/* After a stream part a comma before the first item is optional. */
stream_print_body: print_body
    | ',' print_items print_end
    ;

print_body: print_end
    | print_items print_end
    ;

print_items: print_item
    | print_items ',' print_item
    ;

print_item: expression { create_print('d'); }
    | expression tUSING string_expression { create_print('u'); }
    | expression tUSING '(' string_expression ',' string_expression ')' { create_print('U'); }
    | string_expression { create_print('s'); }
    ;

print_end: %empty { create_print_end(0); }
    | ';' { create_print_end(';'); }
    | ',' { create_print_end(','); }
    ;

/* ------------------------------------------------- INPUT, LINE INPUT */

input_statement: tINPUT { tileol = 0; } input_body
    | tLINE tINPUT { tileol = 1; } input_body
    ;

input_body: '#' tSYMBOL { create_stream_variable($2, 1); } optional_comma input_targets { create_input_end(); }
    | '#' tDIGITS { create_stream_digits($2, 1); } optional_comma input_targets { create_input_end(); }
    | '#' '(' expression ')' { create_stream_expression(1); } optional_comma input_targets { create_input_end(); }
    | at_part { emit(cmd::MOVE); create_terminal_stream(1); } prompt input_targets { create_input_end(); }
    | { create_terminal_stream(1); } prompt input_targets { create_input_end(); }
    ;

prompt: %empty { create_prompt(nullptr, 0); }
    | tSTRING { create_prompt($1, 1); } prompt_separator
    ;

/* As other dialects write them: input #1, a  and  input "Name: ", a$ */
optional_comma: %empty | ',' ;
prompt_separator: %empty | ',' | ';' ;

input_targets: input_target
    | input_targets ',' { emit(cmd::CHKPROMPT); } input_target
    ;

input_target: tSYMBOL { create_input_target($1, 'd', 0); }
    | tSTRSYM { create_input_target($1, 's', 0); }
    | tSYMBOL '(' call_list ')' { create_input_target($1, 'd', 1); }
    | tSTRSYM '(' call_list ')' { create_input_target($1, 's', 1); }
    ;

/* ---------------------------------------------------------------- OPEN */

open_statement: tOPEN hashed_number ',' string_expression { create_open_statement(1); }
    | tOPEN hashed_number ',' string_expression ',' string_expression { create_open_statement(3); }
    | tOPEN string_expression tFOR tREADING tAS hashed_number { create_open_for("r"); }
    | tOPEN string_expression tFOR tWRITING tAS hashed_number { create_open_for("w"); }
    ;

/* ------------------------------------------------------------------ IF */

if_statement: tIF expression { create_if_condition(); } if_rest
    ;

if_rest: tTHEN { create_if_then(); } statement_list { create_if_branch_end(); } elsif_part else_part endif { create_if_end(); }
    | { create_short_if(); } statement_list tENDIF { create_if_end(); }
    ;

elsif_part: %empty
    | elsif_part tELSIF expression { create_if_condition(); } optional_then statement_list { create_if_branch_end(); }
    ;

optional_then: %empty
    | tTHEN
    ;

else_part: %empty
    | tELSE statement_list
    ;

endif: tENDIF { close_block(BLOCK_IF); }
    | tEOPROG { report_end_of_program_in(BLOCK_IF); YYABORT; }
    ;

/* --------------------------------------------------------------- loops */

for_statement: tFOR tSYMBOL[var] tEQU { create_for_start(); } expression tTO expression step { create_for_check($var); } statement_list next next_symbol[next_var] { if (!create_for_end($var, $next_var)) YYABORT; }
    ;

step: %empty { create_pushdbl(1); }
    | tSTEP expression
    ;

next: tNEXT { close_block(BLOCK_FOR); }
    | tEOPROG { report_end_of_program_in(BLOCK_FOR); YYABORT; }
    ;

next_symbol: %empty { $$ = nullptr; }
    | tSYMBOL
    ;

while_statement: tWHILE { create_while_start(); } expression { while_test(); } statement_list wend { while_tail(); }
    ;

wend: tWEND { close_block(BLOCK_WHILE); }
    | tEOPROG { report_end_of_program_in(BLOCK_WHILE); YYABORT; }
    ;

repeat_statement: tREPEAT { create_repeat_start(); } statement_list until
    ;

until: tUNTIL expression { close_block(BLOCK_REPEAT); repeat_tail(); }
    | tEOPROG { report_end_of_program_in(BLOCK_REPEAT); YYABORT; }
    ;

do_statement: tDO { create_do_start(); } statement_list loop { do_tail(); }
    ;

loop: tLOOP { close_block(BLOCK_DO); }
    | tEOPROG { report_end_of_program_in(BLOCK_DO); YYABORT; }
    ;

/* -------------------------------------------------------------- SWITCH */

switch_statement: tSWITCH { switch_head(); } switch_value separators cases default_case tSEND { switch_tail(); }
    ;

switch_value: expression
    | string_expression
    ;

separators: separator
    | separators separator
    ;

cases: %empty
    | cases tCASE { case_head(); } switch_value { case_test(); } statement_list { case_tail(); }
    ;

default_case: %empty
    | tDEFAULT { default_head(); } separator statement_list
    ;

/* ----------------------------------------------------------------- SUB */

sub_definition: sub_head { if (!create_sub_start($1)) YYABORT; } sub_name '(' parameters ')' { create_parameters_end(); } statement_list endsub { create_sub_end(); }
    ;

sub_head: tSUB { $$ = 0; }
    | tEXPORT tSUB { $$ = 1; }
    | tRUNTIME_CREATED_SUB tSUB { $$ = 0; }
    | tRUNTIME_CREATED_SUB tEXPORT tSUB { $$ = 1; }
    ;

sub_name: tSYMBOL { create_sub_name($1, 1); }
    | tSTRSYM { create_sub_name($1, 2); }
    ;

parameters: %empty
    | parameter_items
    ;

parameter_items: parameter
    | parameter_items ',' parameter
    ;

parameter: tSYMBOL { create_parameter($1, stNUMBER); }
    | tSTRSYM { create_parameter($1, stSTRING); }
    | tSYMBOL '(' ')' { create_parameter($1, stNUMARRAYREF); }
    | tSTRSYM '(' ')' { create_parameter($1, stSTRINGARRAYREF); }
    ;

endsub: tENDSUB { close_block(BLOCK_SUB); }
    | tEOPROG { report_end_of_program_in(BLOCK_SUB); YYABORT; }
    ;

/* ========================================================= expressions */

expression: number { create_pushdbl($1); }
    | tSYMBOL { emit_named(cmd::PUSHDBLSYM, $1); }
    | tSYMBOL '(' call_list ')' { mark_element_access(emit_named(cmd::FUNCTION_OR_ARRAY, $1)); }
    | '(' expression ')'
    | expression '+' expression { create_dblbin('+'); }
    | expression '-' expression { create_dblbin('-'); }
    | expression '*' expression { create_dblbin('*'); }
    | expression '/' expression { create_dblbin('/'); }
    | expression tPOW expression { create_dblbin('^'); }
    | '-' expression %prec UMINUS { emit(cmd::NEGATE); }
    | expression tEQU expression { create_dblrelop('='); }
    | expression tNEQ expression { create_dblrelop('!'); }
    | expression tLTN expression { create_dblrelop('<'); }
    | expression tLEQ expression { create_dblrelop('{'); }
    | expression tGTN expression { create_dblrelop('>'); }
    | expression tGEQ expression { create_dblrelop('}'); }
    | string_expression tEQU string_expression { create_strrelop('='); }
    | string_expression tNEQ string_expression { create_strrelop('!'); }
    | string_expression tLTN string_expression { create_strrelop('<'); }
    | string_expression tLEQ string_expression { create_strrelop('{'); }
    | string_expression tGTN string_expression { create_strrelop('>'); }
    | string_expression tGEQ string_expression { create_strrelop('}'); }
    | tNOT expression { create_boole('!'); }
    | expression tOR { create_shortcut(cmd::ORSHORT); } expression { create_shortcut_end('|'); }
    | expression tAND { create_shortcut(cmd::ANDSHORT); } expression { create_shortcut_end('&'); }
    /* Exclusive or: true when exactly one operand is (their negations differ). */
    | expression tEOR { create_boole('!'); } expression { create_boole('!'); create_dblrelop('!'); }
    | function
    ;

string_expression: tSTRING { create_string($1); }
    | tSTRSYM { emit_named(cmd::PUSHSTRSYM, $1); }
    | tSTRSYM '(' call_list ')' { emit_named(cmd::STRINGFUNCTION_OR_ARRAY, $1); }
    | string_expression '+' string_expression { emit(cmd::CONCAT); }
    | '(' string_expression ')'
    | string_function
    ;

/* Arguments of calls, array indices, DIM bounds and EXECUTE: a free
   entry marks where they begin. */
call_list: { emit(cmd::PUSHFREE); } calls
    ;

calls: %empty
    | call_items
    ;

call_items: call_item
    | call_items ',' call_item
    ;

call_item: expression
    | string_expression
    ;

arrayref: tSYMBOL '(' ')' { create_pusharrayref(dotify($1, 0), stNUMARRAYREF); }
    ;

string_arrayref: tSTRSYM '(' ')' { create_pusharrayref(dotify($1, 0), stSTRINGARRAYREF); }
    ;

string_scalar_or_array: tSTRSYM { emit_named(cmd::PUSHSTRPTR, $1); }
    | tSTRSYM '(' call_list ')' { create_doarray(dotify($1, 0), 4); }
    ;

hashed_number: '#' expression
    | expression
    ;

coordinates: expression ',' expression
    ;

to: ','
    | tTO
    ;

/* ------------------------------------------------- built-in functions */

function: tSIN '(' expression ')' { create_function(fn::SIN); }
    | tASIN '(' expression ')' { create_function(fn::ASIN); }
    | tCOS '(' expression ')' { create_function(fn::COS); }
    | tACOS '(' expression ')' { create_function(fn::ACOS); }
    | tTAN '(' expression ')' { create_function(fn::TAN); }
    | tATAN '(' expression ')' { create_function(fn::ATAN); }
    | tATAN '(' expression ',' expression ')' { create_function(fn::ATAN2); }
    | tEXP '(' expression ')' { create_function(fn::EXP); }
    | tLOG '(' expression ')' { create_function(fn::LOG); }
    | tLOG '(' expression ',' expression ')' { create_function(fn::LOG2); }
    | tSQRT '(' expression ')' { create_function(fn::SQRT); }
    | tSQR '(' expression ')' { create_function(fn::SQR); }
    | tINT '(' expression ')' { create_function(fn::INT); }
    | tFRAC '(' expression ')' { create_function(fn::FRAC); }
    | tABS '(' expression ')' { create_function(fn::ABS); }
    | tSIG '(' expression ')' { create_function(fn::SIG); }
    | tMOD '(' expression ',' expression ')' { create_function(fn::MOD); }
    | tRAN '(' expression ')' { create_function(fn::RAN2); }
    | tRAN '(' ')' { create_function(fn::RAN); }
    | tMIN '(' expression ',' expression ')' { create_function(fn::MIN); }
    | tMAX '(' expression ',' expression ')' { create_function(fn::MAX); }
    | tLEN '(' string_expression ')' { create_function(fn::LEN); }
    | tVAL '(' string_expression ')' { create_function(fn::VAL); }
    | tASC '(' string_expression ')' { create_function(fn::ASC); }
    | tDEC '(' string_expression ')' { create_function(fn::DEC); }
    | tDEC '(' string_expression ',' expression ')' { create_function(fn::DEC2); }
    | tINSTR '(' string_expression ',' string_expression ')' { create_instr_warning(); create_function(fn::INSTR); }
    | tINSTR '(' string_expression ',' string_expression ',' expression ')' { create_function(fn::INSTR2); }
    | tRINSTR '(' string_expression ',' string_expression ')' { create_function(fn::RINSTR); }
    | tRINSTR '(' string_expression ',' string_expression ',' expression ')' { create_function(fn::RINSTR2); }
    | tSYSTEM2 '(' string_expression ')' { create_function(fn::SYSTEM); }
    | tPEEK '(' hashed_number ')' { create_function(fn::PEEKFILE); }
    | tPEEK '(' string_expression ')' { create_function(fn::PEEK); }
    | tAND '(' expression ',' expression ')' { create_function(fn::AND); }
    | tOR '(' expression ',' expression ')' { create_function(fn::OR); }
    | tEOR '(' expression ',' expression ')' { create_function(fn::EOR); }
    | tTELL '(' hashed_number ')' { create_function(fn::TELL); }
    | tTOKEN '(' string_expression ',' string_arrayref ',' string_expression ')' { emit(cmd::TOKEN2); }
    | tTOKEN '(' string_expression ',' string_arrayref ')' { emit(cmd::TOKEN); }
    | tSPLIT '(' string_expression ',' string_arrayref ',' string_expression ')' { emit(cmd::SPLIT2); }
    | tSPLIT '(' string_expression ',' string_arrayref ')' { emit(cmd::SPLIT); }
    | tEXECUTE '(' call_list ')' { create_execute(0); emit(cmd::SWAP); emit(cmd::POP); }
    | tOPEN '(' string_expression ')' { create_myopen(0); }
    | tOPEN '(' string_expression ',' string_expression ')' { create_myopen(2); }
    | tOPEN '(' hashed_number ',' string_expression ')' { create_myopen(1); }
    | tOPEN '(' hashed_number ',' string_expression ',' string_expression ')' { create_myopen(3); }
    | tMYEOF '(' hashed_number ')' { emit(cmd::TESTEOF); }
    | tGLOB '(' string_expression ',' string_expression ')' { emit(cmd::GLOB); }
    | tARDIM '(' arrayref ')' { emit(cmd::ARRAYDIMENSION); }
    | tARDIM '(' string_arrayref ')' { emit(cmd::ARRAYDIMENSION); }
    | tARSIZE '(' arrayref ',' expression ')' { emit(cmd::ARRAYSIZE); }
    | tARSIZE '(' string_arrayref ',' expression ')' { emit(cmd::ARRAYSIZE); }
    | family_function
    ;

string_function: tLEFT '(' string_expression ',' expression ')' { create_function(fn::LEFT_S); }
    | tRIGHT '(' string_expression ',' expression ')' { create_function(fn::RIGHT_S); }
    | tMID '(' string_expression ',' expression ',' expression ')' { create_function(fn::MID_S); }
    | tMID '(' string_expression ',' expression ')' { create_function(fn::MID2_S); }
    | tSTR '(' expression ')' { create_function(fn::STR_S); }
    | tSTR '(' expression ',' string_expression ')' { create_function(fn::STR2_S); }
    | tSTR '(' expression ',' string_expression ',' string_expression ')' { create_function(fn::STR3_S); }
    | tINKEY { create_pushdbl(-1); create_function(fn::INKEY_S); }
    | tINKEY '(' ')' { create_pushdbl(-1); create_function(fn::INKEY_S); }
    | tINKEY '(' expression ')' { create_function(fn::INKEY_S); }
    | tCHR '(' expression ')' { create_function(fn::CHR_S); }
    | tUPPER '(' string_expression ')' { create_function(fn::UPPER_S); }
    | tLOWER '(' string_expression ')' { create_function(fn::LOWER_S); }
    | tLTRIM '(' string_expression ')' { create_function(fn::LTRIM_S); }
    | tRTRIM '(' string_expression ')' { create_function(fn::RTRIM_S); }
    | tTRIM '(' string_expression ')' { create_function(fn::TRIM_S); }
    | tSYSTEM '(' string_expression ')' { create_function(fn::SYSTEM_S); }
    | tDATE { create_function(fn::DATE_S); }
    | tDATE '(' ')' { create_function(fn::DATE_S); }
    | tTIME { create_function(fn::TIME_S); }
    | tTIME '(' ')' { create_function(fn::TIME_S); }
    | tPEEK2 '(' string_expression ')' { create_function(fn::PEEK_S); }
    | tPEEK2 '(' string_expression ',' string_expression ')' { create_function(fn::PEEK2_S); }
    | tTOKENALT '(' string_scalar_or_array ',' string_expression ')' { emit(cmd::TOKENALT2); }
    | tTOKENALT '(' string_scalar_or_array ')' { emit(cmd::TOKENALT); }
    | tSPLITALT '(' string_scalar_or_array ',' string_expression ')' { emit(cmd::SPLITALT2); }
    | tSPLITALT '(' string_scalar_or_array ')' { emit(cmd::SPLITALT); }
    | tGETCHAR '(' coordinates to coordinates ')' { create_function(fn::GETSCREEN_S); }
    | tHEX '(' expression ')' { create_function(fn::HEX_S); }
    | tBIN '(' expression ')' { create_function(fn::BIN_S); }
    | tEXECUTE2 '(' call_list ')' { create_execute(1); emit(cmd::SWAP); emit(cmd::POP); }
    | tMESSAGE { create_function(fn::MESSAGE_S); }
    | tMESSAGE '(' ')' { create_function(fn::MESSAGE_S); }
    | tMOUSEMOVE { create_function(fn::MOUSEMOVE_S); }
    | tMOUSEMOVE '(' ')' { create_function(fn::MOUSEMOVE_S); }
    | tTRANSLATE '(' string_expression ')' { create_function(fn::TRANSLATE_S); }
    | family_string_function
    ;

/* ============================================ hooks of the GUI families
   Each family file adds alternatives to these (see frontend/grammar/README). */

family_statement: tNO_FAMILY_STATEMENT
    ;

family_function: tNO_FAMILY_FUNCTION
    ;

family_string_function: tNO_FAMILY_STRING_FUNCTION
    ;

//@FAMILY_RULES

%%
