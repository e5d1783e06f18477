# Bubble sort of numbers from a fixed linear congruential generator.
from math import floor
def main():
    n = 2000
    a = [0.0] * (n + 1)
    x = 1.0
    for i in range(1, n + 1):
        x = x * 16807
        x = x - floor(x / 2147483647) * 2147483647
        a[i] = x
    for i in range(n - 1, 0, -1):
        for j in range(1, i + 1):
            if a[j] > a[j + 1]:
                t = a[j]
                a[j] = a[j + 1]
                a[j + 1] = t
    print("bubble", int(a[1]), int(a[n // 2]), int(a[n]))
main()
