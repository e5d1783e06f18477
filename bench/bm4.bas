REM Rugg/Feldman BM4: BM2 with arithmetic on constants.
K = 0
L400:
K = K + 1
A = K / 2 * 3 + 4 - 5
IF K < 2000000 THEN GOTO L400
PRINT "bm4 " + MID$(STR$(K), 2) + " " + MID$(STR$(A), 2)
SYSTEM
