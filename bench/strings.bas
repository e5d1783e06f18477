REM A long string built by concatenation, with MID$ and LEN along the way.
LETTERS$ = "abcdefghijklmnopqrstuvwxyz"
TOTAL = 0
FOR PASS = 1 TO 100
S$ = ""
FOR I = 1 TO 4000
S$ = S$ + MID$(LETTERS$, I MOD 26 + 1, 1)
TOTAL = TOTAL + LEN(S$)
NEXT I
TOTAL = TOTAL + ASC(MID$(S$, 2000, 1))
NEXT PASS
PRINT "strings " + MID$(STR$(LEN(S$)), 2) + " " + MID$(STR$(TOTAL), 2)
SYSTEM
