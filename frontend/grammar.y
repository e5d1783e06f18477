/* Placeholder grammar: accepts an empty program until the real one lands. */
%{
#include "core.h"
int yylex();
void yyerror(const char *message);
%}
%token tEOPROG
%%
program: tEOPROG ;
//@FAMILY_RULES
%%
