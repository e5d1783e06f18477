REM Rugg/Feldman BM2: a counting loop built from IF and GOTO.
K = 0
L400:
K = K + 1
IF K < 3000000 THEN GOTO L400
PRINT "bm2 " + MID$(STR$(K), 2)
SYSTEM
