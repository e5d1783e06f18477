REM Sieve of Eratosthenes over an array, repeated. A FOR loop of bwBASIC
REM always runs its body once, hence the test before the inner loop.
SIZE = 100000
DIM FLAGS(SIZE)
FOR PASS = 1 TO 12
FOR I = 2 TO SIZE
FLAGS(I) = 1
NEXT I
PRIMES = 0
FOR I = 2 TO SIZE
IF FLAGS(I) THEN
PRIMES = PRIMES + 1
IF I * I <= SIZE THEN
FOR J = I * I TO SIZE STEP I
FLAGS(J) = 0
NEXT J
END IF
END IF
NEXT I
NEXT PASS
PRINT "sieve " + MID$(STR$(PRIMES), 2)
SYSTEM
