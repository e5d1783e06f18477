REM Rugg/Feldman BM5: BM4 with a GOSUB.
K = 0
L400:
K = K + 1
A = K / 2 * 3 + 4 - 5
GOSUB L820
IF K < 1500000 THEN GOTO L400
PRINT "bm5 " + MID$(STR$(K), 2) + " " + MID$(STR$(A), 2)
SYSTEM
L820:
RETURN
