# Writing and reading a 100000-line file.
def main():
    with open("fileio.tmp", "w") as f:
        for i in range(1, 100001):
            f.write("line " + str(i) + "\n")
    lines = 0
    total = 0
    with open("fileio.tmp") as f:
        for line in f:
            lines = lines + 1
            total = total + len(line.rstrip("\n"))
    print("fileio", lines, total)
main()
