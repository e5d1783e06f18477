REM Recursive fibonacci. bwBASIC 2.20 cannot nest calls of user functions,
REM so the recursion runs through GOSUB with an explicit stack: the same
REM calls, additions and tests as the function of the other languages.
DIM S(100)
SP = 0
N = 27
GOSUB FIB
PRINT "fib " + MID$(STR$(R), 2)
SYSTEM
FIB:
IF N < 2 THEN R = N: RETURN
SP = SP + 1
S(SP) = N
N = N - 1
GOSUB FIB
T = S(SP)
S(SP) = R
N = T - 2
GOSUB FIB
R = R + S(SP)
SP = SP - 1
RETURN
