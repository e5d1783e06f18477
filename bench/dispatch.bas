REM A small stack machine whose loop dispatches on opcodes read from DATA,
REM then a loop that calls one of four routines by number. bwBASIC 2.20's
REM SELECT CASE does not work and its ON GOTO/GOSUB reach only numbered
REM lines, so both dispatch through chains of IF.
DIM CODE(42), ST(20), V(3)
FOR I = 1 TO 42
READ CODE(I)
NEXT I
DATA 1,200000, 3,0, 1,0, 3,1
DATA 2,1, 2,0, 1,7, 7,0, 2,0, 1,3, 7,0, 6,0, 4,0, 3,1
DATA 2,0, 1,1, 5,0, 3,0, 2,0, 8,9, 9,0
PC = 1
SP = 0
STEPS = 0
STEP1:
OP = CODE(PC)
ARG = CODE(PC + 1)
PC = PC + 2
STEPS = STEPS + 1
IF OP = 1 THEN GOTO OP1
IF OP = 2 THEN GOTO OP2
IF OP = 3 THEN GOTO OP3
IF OP = 4 THEN GOTO OP4
IF OP = 5 THEN GOTO OP5
IF OP = 6 THEN GOTO OP6
IF OP = 7 THEN GOTO OP7
IF OP = 8 THEN GOTO OP8
GOTO OP9
OP1:
SP = SP + 1: ST(SP) = ARG: GOTO STEP1
OP2:
SP = SP + 1: ST(SP) = V(ARG): GOTO STEP1
OP3:
V(ARG) = ST(SP): SP = SP - 1: GOTO STEP1
OP4:
ST(SP - 1) = ST(SP - 1) + ST(SP): SP = SP - 1: GOTO STEP1
OP5:
ST(SP - 1) = ST(SP - 1) - ST(SP): SP = SP - 1: GOTO STEP1
OP6:
ST(SP - 1) = ST(SP - 1) * ST(SP): SP = SP - 1: GOTO STEP1
OP7:
ST(SP - 1) = ST(SP - 1) MOD ST(SP): SP = SP - 1: GOTO STEP1
OP8:
IF ST(SP) <> 0 THEN PC = ARG
SP = SP - 1: GOTO STEP1
OP9:
A = 0: B = 0: C = 0: D = 0
FOR K = 1 TO 400000
G = K MOD 4 + 1
IF G = 1 THEN GOSUB G1
IF G = 2 THEN GOSUB G2
IF G = 3 THEN GOSUB G3
IF G = 4 THEN GOSUB G4
NEXT K
PRINT "dispatch " + MID$(STR$(STEPS), 2) + " " + MID$(STR$(V(1)), 2) + " " + MID$(STR$(A), 2) + " " + MID$(STR$(B), 2) + " " + MID$(STR$(C), 2) + " " + MID$(STR$(D), 2)
SYSTEM
G1:
A = A + 1: RETURN
G2:
B = B + 2: RETURN
G3:
C = (C + K * 3) MOD 99991: RETURN
G4:
D = D + 1: RETURN
