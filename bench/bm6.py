# Rugg/Feldman BM6: BM5 with an inner FOR loop.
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
            pass
        if not k < 600000:
            break
    print("bm6", k, int(a), l + 1)
main()
