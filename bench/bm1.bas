REM Rugg/Feldman BM1: an empty FOR loop.
FOR K = 1 TO 6000000
NEXT K
PRINT "bm1 " + MID$(STR$(K), 2)
SYSTEM
