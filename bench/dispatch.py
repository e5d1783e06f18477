# A small stack machine whose loop is an if-elif chain over opcodes from a
# list, then a loop that calls one of four routines by number.
code = [0, 1,200000, 3,0, 1,0, 3,1,
        2,1, 2,0, 1,7, 7,0, 2,0, 1,3, 7,0, 6,0, 4,0, 3,1,
        2,0, 1,1, 5,0, 3,0, 2,0, 8,9, 9,0]
counts = [0, 0, 0, 0]

def ga(k): counts[0] += 1
def gb(k): counts[1] += 2
def gc(k): counts[2] = (counts[2] + k * 3) % 99991
def gd(k): counts[3] += 1

def main():
    st = [0] * 21
    v = [0] * 4
    pc, sp, steps, running = 1, 0, 0, True
    while running:
        op = code[pc]
        arg = code[pc + 1]
        pc = pc + 2
        steps = steps + 1
        if op == 1:
            sp = sp + 1; st[sp] = arg
        elif op == 2:
            sp = sp + 1; st[sp] = v[arg]
        elif op == 3:
            v[arg] = st[sp]; sp = sp - 1
        elif op == 4:
            st[sp - 1] = st[sp - 1] + st[sp]; sp = sp - 1
        elif op == 5:
            st[sp - 1] = st[sp - 1] - st[sp]; sp = sp - 1
        elif op == 6:
            st[sp - 1] = st[sp - 1] * st[sp]; sp = sp - 1
        elif op == 7:
            st[sp - 1] = st[sp - 1] % st[sp]; sp = sp - 1
        elif op == 8:
            if st[sp] != 0:
                pc = arg
            sp = sp - 1
        else:
            running = False
    routines = [ga, gb, gc, gd]
    for k in range(1, 400001):
        routines[k % 4](k)
    print("dispatch", steps, v[1], *counts)

main()
