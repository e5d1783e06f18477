# A long string built by concatenation, with slices and len along the way.
def main():
    letters = "abcdefghijklmnopqrstuvwxyz"
    total = 0
    for rep in range(100):
        s = ""
        for i in range(1, 4001):
            p = i % 26
            s = s + letters[p:p + 1]
            total = total + len(s)
        total = total + ord(s[1999:2000])
    print("strings", len(s), total)
main()
