# Rugg/Feldman BM5: BM4 with a subroutine call.
def sub820():
    return
def main():
    k = 0
    while True:
        k = k + 1
        a = k / 2 * 3 + 4 - 5
        sub820()
        if not k < 1500000:
            break
    print("bm5", k, int(a))
main()
