# Random numeric programs (loops with bounds and steps constant, variable or
# computed, the loop variable moved on in the body, decisions, arrays of one
# and two subscripts, every operator, functions of numbers) print the same
# when their loops run as one as when every command runs by itself (with the
# speed-ups off: QOR_SPEEDUPS=off).
cat >generate.py <<'PY'
import random, sys
rnd = random.Random(int(sys.argv[1]))
names = ["a", "b", "c", "d", "e"]

def expr(depth=0):
    r = rnd.random()
    if depth > 2 or r < 0.3:
        return rnd.choice([str(rnd.randint(-5, 9)), rnd.choice(names), "v(%s)" % index(depth + 1),
                           "0.5", "i", "j"])
    op = rnd.choice(["+", "-", "*", "/", "^", "<", ">", "<=", ">=", "=", "<>", " and ", " or "])
    if op == "^":
        return "(%s) ^ %d" % (expr(depth + 1), rnd.randint(1, 3))
    if op == "/":
        return "(%s) / (%s + 10.5)" % (expr(depth + 1), "abs(%s)" % expr(depth + 1))
    if rnd.random() < 0.15:
        one = rnd.choice(["sin", "cos", "atan", "sqr", "frac", "abs", "sig", "int", "exp(-abs(%s))"])
        if "%" in one:
            return one % expr(depth + 1)
        if rnd.random() < 0.5:
            return "%s(%s)" % (one, expr(depth + 1))
        two = rnd.choice(["mod", "min", "max", "atan", "and", "or", "eor"])
        return "%s(%s, %s)" % (two, expr(depth + 1), expr(depth + 1))
    if rnd.random() < 0.1:
        return "not (%s)" % expr(depth + 1)
    if rnd.random() < 0.1:
        return "-(%s)" % expr(depth + 1)
    return "(%s%s%s)" % (expr(depth + 1), op, expr(depth + 1))

def index(depth):
    return "mod(abs(int(%s)), 10)" % expr(depth + 1) if rnd.random() < 0.3 else str(rnd.randint(0, 9))

def clamp(name):
    return "if abs(%s) > 1e6 %s = mod(%s, 1000)" % (name, name, name)

def block(depth, out):
    for _ in range(rnd.randint(1, 4)):
        r = rnd.random()
        pad = "  " * depth
        if r < 0.4 or depth >= 2:
            n = rnd.choice(names)
            out.append(pad + "%s = %s" % (n, expr()))
            out.append(pad + clamp(n))
        elif r < 0.45:
            out.append(pad + "v(%s) = %s" % (index(0), expr()))
            out.append(pad + "k = 1 + mod(abs(int(%s)), 7)" % expr())
            out.append(pad + rnd.choice(["v(k + 1) = %s", "v(k - 0.5) = %s", "m(k / 2, k - 1) = %s", "v(k) = %s", "m(k, k) = %s"]) % expr())
            n = rnd.choice(names)
            out.append(pad + "%s = %s" % (n, rnd.choice(["v(k + 2)", "v(k) + m(k / 2, k)", "v(k - 1) * 2", "m(k, 1 + k / 3)"])))
            out.append(pad + clamp(n))
        elif r < 0.5:
            out.append(pad + "gosub %s" % rnd.choice(["twice", "bounded"]))
        elif r < 0.7:
            var = "i" if depth == 0 else "j"
            step = rnd.choice(["", " step 2", " step -1", " step 0.5", " step -2.5", " step st", " step -st"])
            lo, hi = str(rnd.randint(-3, 3)), str(rnd.randint(0, 12))
            if "-" in step:
                lo, hi = hi, lo
            if rnd.random() < 0.3: lo = rnd.choice(["lo", "lo + 1", "k"])
            if rnd.random() < 0.3: hi = rnd.choice(["hi", "hi - 1", "k + 3"])
            if "st" in step:
                out.append(pad + "st = %d" % rnd.randint(1, 3))
            out.append(pad + "for %s = %s to %s%s" % (var, lo, hi, step))
            block(depth + 1, out)
            if rnd.random() < 0.15:
                # the variable moved on in the step's direction, so the loop ends
                out.append(pad + "  %s = %s %s %d" % (var, var, "-" if "-" in step else "+", rnd.randint(0, 3)))
            out.append(pad + "next %s" % var)
        elif r < 0.85:
            out.append(pad + "if %s then" % expr())
            block(depth + 1, out)
            if rnd.random() < 0.5:
                out.append(pad + "else")
                block(depth + 1, out)
            out.append(pad + "endif")
        else:
            out.append(pad + "w = 0")
            out.append(pad + "while (w < %d and %s)" % (rnd.randint(1, 8), expr()))
            out.append(pad + "  w = w + 1")
            block(depth + 1, out)
            out.append(pad + "wend")

lines = ["dim v(10), m(8, 8)", "lo = 1 : hi = 6 : k = 2 : st = 1"]
for _ in range(3):
    lines.append("for pass = 1 to 4")
    block(1, lines)
    lines.append("  print pass, a, b, c, d, e, v(0), v(3), v(9)")
    lines.append("next pass")
lines += ["end", "label twice", "d = d * 2 - 1", clamp("d"), "return",
          "label bounded", "if e > 3 then", "  e = 0", "  return", "endif", "e = e + 1", "return"]
print("\n".join(lines))
PY
. "$TESTS/fast_and_plain.sh"
compare_fast_and_plain 60
