# Sieve of Eratosthenes over an array, repeated.
def main():
    size = 100000
    flags = [0] * (size + 1)
    for rep in range(12):
        for i in range(2, size + 1):
            flags[i] = 1
        primes = 0
        for i in range(2, size + 1):
            if flags[i]:
                primes = primes + 1
                for j in range(i * i, size + 1, i):
                    flags[j] = 0
    print("sieve", primes)
main()
