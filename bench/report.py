# A sales report as a real program would make it: records from a fixed
# generator, a recursive quicksort with locals, totals by region through an
# if-elif chain, and padded text lines built from the fields.
n = 3000
name = [""] * (n + 1)
region = [0] * (n + 1)
amount = [0] * (n + 1)
order = [0] * (n + 1)
seed = 0

def lcg():
    global seed
    seed = (seed * 75 + 74) % 65537
    return seed

def pad(s, width):
    return (s + "              ")[:width]

def rpad(v, width):
    s = "          " + str(v)
    return s[-width:]

def quicksort(lo, hi):
    if lo >= hi:
        return
    pivot = amount[order[(lo + hi) // 2]]
    i = lo
    j = hi
    while i <= j:
        while amount[order[i]] < pivot:
            i = i + 1
        while amount[order[j]] > pivot:
            j = j - 1
        if i <= j:
            t = order[i]; order[i] = order[j]; order[j] = t
            i = i + 1
            j = j - 1
    quicksort(lo, j)
    quicksort(i, hi)

def main():
    global seed
    lines = 0
    check = 0
    total = [0] * 6
    for rnd in range(1, 31):
        seed = rnd
        for i in range(1, n + 1):
            name[i] = chr(65 + lcg() % 26) + chr(97 + lcg() % 26) + chr(97 + lcg() % 26)
            region[i] = lcg() % 5 + 1
            amount[i] = lcg() % 10000
            order[i] = i
        quicksort(1, n)
        for r in range(1, 6):
            total[r] = 0
        for k in range(1, n + 1):
            i = order[k]
            r = region[i]
            if r == 1:
                place = "North"
            elif r == 2:
                place = "South"
            elif r == 3:
                place = "East"
            elif r == 4:
                place = "West"
            else:
                place = "Centre"
            total[r] = total[r] + amount[i]
            line = pad(name[i], 6) + pad(place, 8) + rpad(amount[i], 7)
            lines = lines + 1
            check = (check + ord(line[6]) + len(line) * k) % 1000000
        for r in range(1, 6):
            check = (check + total[r]) % 1000000
    print("report", lines, check, name[order[1]], amount[order[n]])

main()
