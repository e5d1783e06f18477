REM Rugg/Feldman BM8: powers, logarithms and sines.
K = 0
L400:
K = K + 1
A = K ^ 2
B = LOG(K)
C = SIN(K)
IF K < 1000000 THEN GOTO L400
PRINT "bm8 " + MID$(STR$(K), 2) + " " + MID$(STR$(INT(SQR(A))), 2) + " " + MID$(STR$(INT(B * 1000000)), 2) + " " + MID$(STR$(INT((C + 1) * 1000000)), 2)
SYSTEM
