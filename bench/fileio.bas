REM Writing and reading a 100000-line file.
OPEN "O", #1, "fileio.tmp"
FOR I = 1 TO 100000
PRINT #1, "line " + MID$(STR$(I), 2)
NEXT I
CLOSE #1
LINES = 0
TOTAL = 0
OPEN "I", #1, "fileio.tmp"
WHILE NOT EOF(1)
LINE INPUT #1, A$
LINES = LINES + 1
TOTAL = TOTAL + LEN(A$)
WEND
CLOSE #1
PRINT "fileio " + MID$(STR$(LINES), 2) + " " + MID$(STR$(TOTAL), 2)
SYSTEM
