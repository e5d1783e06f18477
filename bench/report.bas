REM A sales report: records from a fixed generator, a quicksort, totals by
REM region and padded text lines built from the fields. bwBASIC 2.20 allows
REM only 64 nested GOSUBs and loops, so the quicksort keeps its pending
REM ranges on an explicit stack (the same partitions, in another order),
REM and the region is chosen by a chain of IF, as its SELECT CASE does not
REM work and its ON GOSUB reaches only numbered lines.
N = 3000
DIM NM$(N), REGION(N), AMOUNT(N), IDX(N), TOTAL(5), SLO(100), SHI(100)
NL = 0
CHECK = 0
FOR RND1 = 1 TO 30
SEED = RND1
FOR I = 1 TO N
GOSUB LCG: C1 = SEED
GOSUB LCG: C2 = SEED
GOSUB LCG: C3 = SEED
NM$(I) = CHR$(65 + C1 MOD 26) + CHR$(97 + C2 MOD 26) + CHR$(97 + C3 MOD 26)
GOSUB LCG: REGION(I) = SEED MOD 5 + 1
GOSUB LCG: AMOUNT(I) = SEED MOD 10000
IDX(I) = I
NEXT I
GOSUB QUICKSORT
FOR R = 1 TO 5
TOTAL(R) = 0
NEXT R
FOR K = 1 TO N
I = IDX(K)
IF REGION(I) = 1 THEN GOSUB REG1
IF REGION(I) = 2 THEN GOSUB REG2
IF REGION(I) = 3 THEN GOSUB REG3
IF REGION(I) = 4 THEN GOSUB REG4
IF REGION(I) = 5 THEN GOSUB REG5
TOTAL(REGION(I)) = TOTAL(REGION(I)) + AMOUNT(I)
S$ = NM$(I): W = 6: GOSUB PAD: TXT$ = R$
S$ = PLACE$: W = 8: GOSUB PAD: TXT$ = TXT$ + R$
V = AMOUNT(I): W = 7: GOSUB RPAD: TXT$ = TXT$ + R$
NL = NL + 1
A = ASC(MID$(TXT$, 7, 1))
CHECK = (CHECK + A + LEN(TXT$) * K) MOD 1000000
NEXT K
FOR R = 1 TO 5
CHECK = (CHECK + TOTAL(R)) MOD 1000000
NEXT R
NEXT RND1
PRINT "report " + MID$(STR$(NL), 2) + " " + MID$(STR$(CHECK), 2) + " " + NM$(IDX(1)) + " " + MID$(STR$(AMOUNT(IDX(N))), 2)
SYSTEM
REG1:
PLACE$ = "North": RETURN
REG2:
PLACE$ = "South": RETURN
REG3:
PLACE$ = "East": RETURN
REG4:
PLACE$ = "West": RETURN
REG5:
PLACE$ = "Centre": RETURN
LCG:
SEED = (SEED * 75 + 74) MOD 65537
RETURN
PAD:
R$ = LEFT$(S$ + "              ", W)
RETURN
RPAD:
S$ = "          " + MID$(STR$(V), 2)
R$ = RIGHT$(S$, W)
RETURN
QUICKSORT:
QS = 1: SLO(1) = 1: SHI(1) = N
NEXTRANGE:
IF QS = 0 THEN RETURN
LO = SLO(QS): HI = SHI(QS): QS = QS - 1
IF LO >= HI THEN GOTO NEXTRANGE
PIVOT = AMOUNT(IDX(INT((LO + HI) / 2)))
I = LO
J = HI
PART:
IF I > J THEN GOTO PARTED
SCANI:
IF AMOUNT(IDX(I)) < PIVOT THEN I = I + 1: GOTO SCANI
SCANJ:
IF AMOUNT(IDX(J)) > PIVOT THEN J = J - 1: GOTO SCANJ
IF I <= J THEN T = IDX(I): IDX(I) = IDX(J): IDX(J) = T: I = I + 1: J = J - 1
GOTO PART
PARTED:
QS = QS + 1: SLO(QS) = I: SHI(QS) = HI
QS = QS + 1: SLO(QS) = LO: SHI(QS) = J
GOTO NEXTRANGE
