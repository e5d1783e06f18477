REM Rugg/Feldman BM6: BM5 with an inner FOR loop.
K = 0
DIM M(5)
L400:
K = K + 1
A = K / 2 * 3 + 4 - 5
GOSUB L820
FOR L = 1 TO 5
NEXT L
IF K < 600000 THEN GOTO L400
PRINT "bm6 " + MID$(STR$(K), 2) + " " + MID$(STR$(A), 2) + " " + MID$(STR$(L), 2)
SYSTEM
L820:
RETURN
