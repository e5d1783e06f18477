REM Rugg/Feldman BM7: BM6 storing into an array in the inner loop.
K = 0
DIM M(5)
L400:
K = K + 1
A = K / 2 * 3 + 4 - 5
GOSUB L820
FOR L = 1 TO 5
M(L) = A
NEXT L
IF K < 400000 THEN GOTO L400
PRINT "bm7 " + MID$(STR$(K), 2) + " " + MID$(STR$(A), 2) + " " + MID$(STR$(M(5)), 2)
SYSTEM
L820:
RETURN
