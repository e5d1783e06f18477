# Rugg/Feldman BM1: an empty FOR loop.
def main():
    for k in range(1, 6000001):
        pass
    print("bm1", k + 1)
main()
