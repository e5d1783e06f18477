REM Bubble sort of numbers from a fixed linear congruential generator.
N = 2000
DIM A(N)
X = 1
FOR I = 1 TO N
X = X * 16807
X = X - INT(X / 2147483647) * 2147483647
A(I) = X
NEXT I
FOR I = N - 1 TO 1 STEP -1
FOR J = 1 TO I
IF A(J) > A(J + 1) THEN
T = A(J)
A(J) = A(J + 1)
A(J + 1) = T
END IF
NEXT J
NEXT I
PRINT "bubble " + MID$(STR$(A(1)), 2) + " " + MID$(STR$(A(N / 2)), 2) + " " + MID$(STR$(A(N)), 2)
SYSTEM
