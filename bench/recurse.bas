REM Takeuchi's function and a chain of 500 nested calls. bwBASIC 2.20 cannot
REM nest calls of user functions and allows only 64 nested GOSUBs, so Tak
REM runs through GOSUB with an explicit stack and the deep chain through an
REM explicit stack alone: the same calls, tests and additions.
DIM SX(100), SY(100), SZ(100), SA(100), SB(100), ST(600)
SP = 0
DEEP = 0
FOR RR = 1 TO 1000
N = 500
GOSUB DEPTH
DEEP = DEEP + R
NEXT RR
X = 24: Y = 16: Z = 8
GOSUB TAK
PRINT "recurse " + MID$(STR$(R), 2) + " " + MID$(STR$(DEEP), 2)
SYSTEM
TAK:
IF Y >= X THEN R = Z: RETURN
SP = SP + 1
SX(SP) = X: SY(SP) = Y: SZ(SP) = Z
X = SX(SP) - 1: Y = SY(SP): Z = SZ(SP)
GOSUB TAK
SA(SP) = R
X = SY(SP) - 1: Y = SZ(SP): Z = SX(SP)
GOSUB TAK
SB(SP) = R
X = SZ(SP) - 1: Y = SX(SP): Z = SY(SP)
GOSUB TAK
X = SA(SP): Y = SB(SP): Z = R
SP = SP - 1
GOSUB TAK
RETURN
DEPTH:
DP = 0
DOWN:
IF N = 0 THEN R = 0: GOTO UP
DP = DP + 1
ST(DP) = N
N = N - 1
GOTO DOWN
UP:
IF DP = 0 THEN RETURN
R = R + 1
DP = DP - 1
GOTO UP
