REM A text of words built with CHR$ from a fixed generator, then scanned
REM word by word with INSTR and MID$, and character by character with ASC.
X = 7
TEXT$ = ""
FOR W = 1 TO 600
X = (X * 75 + 74) MOD 65537
N = X MOD 6 + 2
FOR K = 1 TO N
X = (X * 75 + 74) MOD 65537
TEXT$ = TEXT$ + CHR$(97 + X MOD 26)
NEXT K
TEXT$ = TEXT$ + " "
NEXT W
WORDS = 0
SUM = 0
VOWELS = 0
STARTS = 0
FOR PASS = 1 TO 600
P = 1
Q = INSTR(P, TEXT$, " ")
SHORT$ = ""
WHILE Q > 0
WORD$ = MID$(TEXT$, P, Q - P)
WORDS = WORDS + 1
SUM = (SUM + ASC(WORD$) * LEN(WORD$)) MOD 1000000
IF LEFT$(WORD$, 1) = "s" THEN STARTS = STARTS + 1
SHORT$ = SHORT$ + LEFT$(WORD$, 2)
P = Q + 1
Q = INSTR(P, TEXT$, " ")
WEND
FOR I = 1 TO LEN(TEXT$)
C = ASC(MID$(TEXT$, I, 1))
IF C = 97 OR C = 101 OR C = 105 OR C = 111 OR C = 117 THEN VOWELS = VOWELS + 1
NEXT I
NEXT PASS
PRINT "scan " + MID$(STR$(LEN(TEXT$)), 2) + " " + MID$(STR$(WORDS), 2) + " " + MID$(STR$(SUM), 2) + " " + MID$(STR$(VOWELS), 2) + " " + MID$(STR$(STARTS), 2) + " " + MID$(STR$(LEN(SHORT$)), 2)
SYSTEM
