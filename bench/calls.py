# Function calls with two to four numeric and string parameters and locals.
def mix(a, b, c):
    t = a * 2 + b
    u = t - c
    return u

def clip(s, n):
    r = s[:n]
    return r

def add4(a, b, c, d):
    s = a + b + c + d
    return s % 1000

def join(a, b, n):
    m = len(a) + n
    return (a + b)[:m]

def main():
    total = 0
    chars = 0
    for i in range(1, 600001):
        total = total + mix(i, 3, 7)
        total = (total + add4(i, 1, 2, 3)) % 1000000
        chars = chars + len(clip("benchmark", i % 9 + 1))
        chars = chars + len(join("ab", "cdef", i % 4))
    print("calls", total, chars)

main()
