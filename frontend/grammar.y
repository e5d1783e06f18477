/* The grammar of qor: statements and expressions, compiled in one pass.
   Every reduction appends commands to the command list; nothing of the parse
   tree is kept. The GUI statement families live in frontend/grammar/*.y and
   are spliced in at the //@FAMILY_ lines (see frontend/grammar/README). */

%{
#define QOR_GRAMMAR_NEEDS
#include <cstring>

#include "core.h"
#include "handlers.h"
#include "builtins/builtins.h"
#include "builtins/operators.h"
#include "driver/bound.h"
#include "driver/driver.h"
#include "frontend/grammar.h"
#include "frontend/libraries.h"
#include "io/io.h"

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
%left tOR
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

//@FAMILY_DECLARATIONS

