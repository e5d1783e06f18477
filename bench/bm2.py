# Rugg/Feldman BM2: a counting loop with a test at its end.
def main():
    k = 0
    while True:
        k = k + 1
        if not k < 3000000:
            break
    print("bm2", k)
main()
