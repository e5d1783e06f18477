REM Rugg/Feldman BM3: BM2 with arithmetic on variables.
K = 0
L400:
K = K + 1
A = K / K * K + K - K
IF K < 2000000 THEN GOTO L400
PRINT "bm3 " + MID$(STR$(K), 2) + " " + MID$(STR$(A), 2)
SYSTEM
