# Rugg/Feldman BM7: BM6 storing into an array in the inner loop.
def sub820():
    return
def main():
    k = 0
    m = [0] * 6
    while True:
        k = k + 1
        a = k / 2 * 3 + 4 - 5
        sub820()
        for l in range(1, 6):
            m[l] = a
        if not k < 400000:
            break
    print("bm7", k, int(a), int(m[5]))
main()
