// The plain handler of every non-GUI command kind, called from the one
// dispatch switch of the execution loop. Each takes the command being
// executed (`current` is the same command during the call) and does exactly
// that command; looking ahead is the fast paths' work (fast_paths.h).
#pragma once

#include "core.h"

// Jumps, subroutines and decisions
void jump(command *cmd);           // GOTO QGOTO GOSUB QGOSUB CALL QCALL
void myreturn(command *cmd);       // RETURN RET_FROM_FUN
void decide(command *cmd);
void skipper(command *cmd);        // moves `current` itself
void findnop(command *cmd);
void skiponce(command *cmd);
void resetskiponce(command *cmd);
void require(command *cmd);
void retval(command *cmd);

// Run-time compilation
void compile(command *cmd);
void execute(command *cmd);        // EXECUTE EXECUTE$

// Symbols and arrays
void dim(command *cmd);
void doarray(command *cmd);
void arraylink(command *cmd);
void pusharrayref(command *cmd);
void clearrefs(command *cmd);
void query_array(command *cmd);    // ARRAYDIMENSION ARRAYSIZE
void makelocal(command *cmd);
void makestatic(command *cmd);
void numparam(command *cmd);
void pushsymlist(command *cmd);
void popsymlist(command *cmd);
void function_or_array(command *cmd);  // rewrites the command in place

// Value stack and variables
void pushdbl(command *cmd);
void pushstr(command *cmd);
void pushdblsym(command *cmd);
void popdblsym(command *cmd);
void pushstrsym(command *cmd);
void popstrsym(command *cmd);
void pushstrptr(command *cmd);

// Loops and switch
void startfor(command *cmd);
void forcheck(command *cmd);
void forincrement(command *cmd);
void next_case(command *cmd);
void mybreak(command *cmd);        // BREAK MINOR_BREAK
void mycontinue(command *cmd);
void push_switch_mark(command *cmd);
void clean_switch_mark(command *cmd);

// Operators
void logical_shortcut(command *cmd);  // ANDSHORT ORSHORT
void switch_compare(command *cmd);
void dblbin(command *cmd);         // DBLADD DBLMIN DBLMUL DBLDIV DBLPOW
void negate(command *cmd);
void boole(command *cmd);          // AND OR NOT
void dblrelop(command *cmd);       // LT GT LE GE EQ NE
void strrelop(command *cmd);       // STREQ STRNE STRLT STRLE STRGT STRGE

// Built-in functions and strings
void function(command *cmd, QorInterface *app);
void token(command *cmd);          // TOKEN TOKEN2 SPLIT SPLIT2
void tokenalt(command *cmd);       // TOKENALT TOKENALT2 SPLITALT SPLITALT2
void concat(command *cmd);
void changestring(command *cmd);
void glob(command *cmd);

// System access and DATA
void exception(command *cmd);
void poke(command *cmd);
void pokefile(command *cmd);
void mywait(command *cmd);
void mybell(command *cmd);
void restore(command *cmd);        // RESTORE QRESTORE
void readdata(command *cmd);

// Printing, input and streams
void print(command *cmd);
void myread(command *cmd);
void onestring(command *cmd);
void chkprompt(command *cmd);
void myopen(command *cmd);
void checkopen(command *cmd);      // CHECKOPEN CHECKSEEK
void myclose(command *cmd);
void myseek(command *cmd);         // SEEK SEEK2
void testeof(command *cmd);
void push_switch(command *cmd);    // cPUSHSTREAM
void pop_switch(command *cmd);     // cPOPSTREAM

// Terminal screen
void mymove(command *cmd);
void clearscreen(command *cmd);
void colour(command *cmd);
void putchars(command *cmd);

// Diagnostics and binding
void do_error(command *cmd);
int mybind(const char *bound);     // 1 on success
