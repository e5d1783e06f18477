# Rugg/Feldman BM4: BM2 with arithmetic on constants.
def main():
    k = 0
    while True:
        k = k + 1
        a = k / 2 * 3 + 4 - 5
        if not k < 2000000:
            break
    print("bm4", k, int(a))
main()
