# Rugg/Feldman BM3: BM2 with arithmetic on variables.
def main():
    k = 0
    while True:
        k = k + 1
        a = k / k * k + k - k
        if not k < 2000000:
            break
    print("bm3", k, int(a))
main()
