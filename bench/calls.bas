REM Calls with two to four numeric and string parameters. bwBASIC 2.20 has
REM no user functions with parameters, so each call is a GOSUB that takes
REM its parameters and gives its result through variables.
TOTAL = 0
CHARS = 0
FOR I = 1 TO 600000
A = I: B = 3: C = 7
GOSUB MIX
TOTAL = TOTAL + R
A = I: B = 1: C = 2: D = 3
GOSUB ADD4
TOTAL = (TOTAL + R) MOD 1000000
S$ = "benchmark": N = I MOD 9 + 1
GOSUB CLIP
CHARS = CHARS + LEN(R$)
A$ = "ab": B$ = "cdef": N = I MOD 4
GOSUB JOIN
CHARS = CHARS + LEN(R$)
NEXT I
PRINT "calls " + MID$(STR$(TOTAL), 2) + " " + MID$(STR$(CHARS), 2)
SYSTEM
MIX:
T = A * 2 + B
U = T - C
R = U
RETURN
CLIP:
R$ = LEFT$(S$, N)
RETURN
ADD4:
S = A + B + C + D
R = S MOD 1000
RETURN
JOIN:
M = LEN(A$) + N
R$ = LEFT$(A$ + B$, M)
RETURN
