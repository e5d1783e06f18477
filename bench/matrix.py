# Two-dimensional arrays (lists of rows): a matrix product, its transpose
# and a checksum.
def main():
    n = 90
    a = [[0] * (n + 1) for _ in range(n + 1)]
    b = [[0] * (n + 1) for _ in range(n + 1)]
    c = [[0] * (n + 1) for _ in range(n + 1)]
    for i in range(1, n + 1):
        for j in range(1, n + 1):
            a[i][j] = (i * j) % 7 + 1
            b[i][j] = (i + j) % 5
    for r in range(10):
        for i in range(1, n + 1):
            for j in range(1, n + 1):
                s = 0
                for k in range(1, n + 1):
                    s = s + a[i][k] * b[k][j]
                c[i][j] = s
        for i in range(1, n + 1):
            for j in range(1, n + 1):
                b[j][i] = c[i][j] % 9
    total = 0
    for i in range(1, n + 1):
        total = total + c[i][i] + c[i][n + 1 - i]
    print("matrix", total, c[1][1], c[n][n])

main()
