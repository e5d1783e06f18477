# Wide recursion (Takeuchi's function of three parameters) and deep
# recursion (a chain of 500 nested calls, many times over).
def tak(x, y, z):
    if y >= x:
        return z
    return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))

def depth(n):
    if n == 0:
        return 0
    return depth(n - 1) + 1

def main():
    deep = 0
    for r in range(1, 1001):
        deep = deep + depth(500)
    print("recurse", tak(24, 16, 8), deep)

main()
