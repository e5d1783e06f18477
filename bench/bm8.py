# Rugg/Feldman BM8: powers, logarithms and sines.
from math import log, sin, floor, sqrt
def main():
    k = 0
    while True:
        k = k + 1
        a = k ** 2
        b = log(k)
        c = sin(k)
        if not k < 1000000:
            break
    print("bm8", k, floor(sqrt(a)), floor(b * 1000000), floor((c + 1) * 1000000))
main()
