REM Two-dimensional arrays: a matrix product, its transpose and a checksum.
N = 90
DIM A(N, N), B(N, N), C(N, N)
FOR I = 1 TO N
FOR J = 1 TO N
A(I, J) = (I * J) MOD 7 + 1
B(I, J) = (I + J) MOD 5
NEXT J
NEXT I
FOR R = 1 TO 10
FOR I = 1 TO N
FOR J = 1 TO N
S = 0
FOR K = 1 TO N
S = S + A(I, K) * B(K, J)
NEXT K
C(I, J) = S
NEXT J
NEXT I
FOR I = 1 TO N
FOR J = 1 TO N
B(J, I) = C(I, J) MOD 9
NEXT J
NEXT I
NEXT R
SUM = 0
FOR I = 1 TO N
SUM = SUM + C(I, I) + C(I, N + 1 - I)
NEXT I
PRINT "matrix " + MID$(STR$(SUM), 2) + " " + MID$(STR$(C(1, 1)), 2) + " " + MID$(STR$(C(N, N)), 2)
SYSTEM
