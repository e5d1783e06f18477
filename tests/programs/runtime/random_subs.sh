# Random programs of SUBs calling each other and themselves (numbers and
# texts as parameters, missing arguments, locals, statics, arrays passed,
# globals, EXECUTE, results used in expressions and loops) print the same
# when calls are made in one step as when every command of a call runs by
# itself (with the speed-ups off: QOR_SPEEDUPS=off).
cat >generate.py <<'PY'
import random, sys
rnd = random.Random(int(sys.argv[1]))
subs = []  # (name, parameters): the first parameter, n, bounds the depth
for k in range(rnd.randint(2, 4)):
    text = rnd.random() < 0.4
    params = ["n"] + [rnd.choice(["p%d" % i, "q%d$" % i]) for i in range(rnd.randint(0, 3))]
    if rnd.random() < 0.3:
        params.append("arr()")
    subs.append(("s%d%s" % (k, "$" if text else ""), params))

def number(names, depth=0):
    nums = [p for p in names if not p.endswith("$") and not p.endswith("()")]
    r = rnd.random()
    if depth > 1 or r < 0.35:
        return rnd.choice([str(rnd.randint(-3, 9)), rnd.choice(nums), "g", "numparams", "gv(2)"])
    if r < 0.55:
        return "len(%s)" % text(names, depth + 1)
    op = rnd.choice(["+", "-", "*", "<", "=", " and "])
    return "(%s%s%s)" % (number(names, depth + 1), op, number(names, depth + 1))

def text(names, depth=0):
    strs = [p for p in names if p.endswith("$")]
    r = rnd.random()
    if depth > 1 or r < 0.4:
        return rnd.choice(['"%s"' % rnd.choice("xyz"), "g$"] + strs)
    if r < 0.6:
        return "str$(%s)" % number(names, depth + 1)
    if r < 0.7:
        return "left$(%s, 3)" % text(names, depth + 1)
    return "%s + %s" % (text(names, depth + 1), text(names, depth + 1))

def call(names, arrays):
    name, params = rnd.choice(subs)
    args = ["n - 1"]
    given = params[1:]
    if rnd.random() < 0.2 and "arr()" not in params:  # arrays must be given
        given = params[1:rnd.randint(1, len(params))]
    for p in given:
        if p.endswith("()"):
            args.append((rnd.choice(arrays) if arrays else "gv") + "()")
        elif p.endswith("$"):
            args.append(text(names))
        else:
            args.append(number(names))
    if rnd.random() < 0.15:
        return 'execute%s("%s", %s)' % ("$" if name.endswith("$") else "", name, ", ".join(args)), name
    return "%s(%s)" % (name, ", ".join(args)), name

def body(name, params):
    locals_ = ["t", "u$"]
    names = [p for p in params] + locals_
    arrays = ["arr"] if "arr()" in params else []
    out = ["sub %s(%s)" % (name, ", ".join(params)), "  local t, u$, i", "  static calls",
           "  calls = calls + 1", "  t = n * 7 + numparams + calls",
           "  u$ = str$(n) + %s" % next((p for p in params if p.endswith("$")), '"-"')]
    for _ in range(rnd.randint(2, 6)):
        r = rnd.random()
        if r < 0.3:
            target = rnd.choice([p for p in names if p != "n" and not p.endswith("()")] + ["g", "g$"])
            out.append("  %s = %s" % (target, text(names) if target.endswith("$") else number(names)))
            if target.endswith("$"):
                out.append("  if len(%s) > 40 %s = right$(%s, 10)" % (target, target, target))
        elif r < 0.6:
            c, callee = call(names, arrays)
            if callee.endswith("$"):
                out.append("  if n > 0 u$ = u$ + %s" % c)
            else:
                out.append("  if n > 0 t = t + %s" % c)
            out.append("  if len(u$) > 40 u$ = right$(u$, 10)")
            out.append("  if abs(t) > 1e6 t = mod(t, 1000)")
        elif r < 0.7:
            out.append("  if n > 0 then")
            out.append("    for i = 1 to 2")
            c, callee = call(names, arrays)
            out.append("      %s = %s" % ("u$" if callee.endswith("$") else "t", c))
            out.append("    next i")
            out.append("  endif")
        elif r < 0.8 and arrays:
            out.append("  arr(mod(abs(int(%s)), 4)) = %s + calls" % (number(names), number(names)))
        elif r < 0.9:
            out.append("  gv(mod(n, 4)) = gv(mod(n, 4)) + t")
        else:
            out.append("  if n = 1 return %s" % (text(names) if name.endswith("$") else number(names)))
    if name.endswith("$"):
        out.append('  return u$ + "/" + str$(t) + "/" + str$(numparams)')
    else:
        out.append("  return t + len(u$) + numparams * 100")
    out.append("end sub")
    return out

# SUBs of numbers only, whose arithmetic, calls and returns all run as
# fused code.
numeric = [("m%d" % k, ["n"] + ["p%d" % i for i in range(rnd.randint(0, 3))]) for k in range(rnd.randint(1, 3))]

def plain(names, depth=0):
    if depth > 1 or rnd.random() < 0.4:
        return rnd.choice([str(rnd.randint(-3, 9)), "g", "numparams"] + names)
    if depth == 0 and rnd.random() < 0.5:
        name, params = rnd.choice(numeric)
        args = ["n - 1"] + [plain(names, depth + 1) for _ in params[1:rnd.randint(1, len(params))]]
        return "%s(%s)" % (name, ", ".join(args))
    op = rnd.choice(["+", "-", "*", "<", ">=", " and "])
    return "(%s%s%s)" % (plain(names, depth + 1), op, plain(names, depth + 1))

def numeric_body(name, params):
    names = params + ["t"]
    out = ["sub %s(%s)" % (name, ", ".join(params)), "  local t", "  if n <= 0 return %s" % plain(params, 2)]
    for _ in range(rnd.randint(1, 3)):
        out.append("  t = t + %s" % plain(names))
        out.append("  if t > 1e6 or t < -1e6 t = t / 1000")
    out.append("  return %s" % plain(names))
    out.append("end sub")
    return out

lines = ["dim gv(4), ga(4)", "g = 1", 'g$ = "g"']
for name, params in subs:
    lines += body(name, params)
for name, params in numeric:
    lines += numeric_body(name, params)
for name, params in numeric:
    args = [str(rnd.randint(0, 3))] + [str(rnd.randint(-2, 5)) for _ in params[1:]]
    lines.append("for k = 1 to 3")
    lines.append("  print %s(%s) + k" % (name, ", ".join(args)))
    lines.append("next k")
for k in range(6):
    name, params = rnd.choice(subs)
    names = ["g"]
    args = [str(rnd.randint(0, 3))]
    for p in params[1:]:
        args.append("ga()" if p.endswith("()") else '"a%d"' % k if p.endswith("$") else str(rnd.randint(-2, 5)))
    lines.append("r%s = %s(%s)" % ("$" if name.endswith("$") else "", name, ", ".join(args)))
    lines.append("print r%s" % ("$" if name.endswith("$") else ""))
    lines.append("print g, \" \", g$, \" \", gv(0), gv(1), gv(2), gv(3), ga(0), ga(1), ga(2), ga(3)")
print("\n".join(lines))
PY
. "$TESTS/fast_and_plain.sh"
compare_fast_and_plain 60
