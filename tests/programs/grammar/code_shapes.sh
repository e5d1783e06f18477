# The commands each statement compiles to, from the debug trace of
# compilation (-check compiles without running). One row per statement:
# the command kinds in order, with the name a command carries.
shape() {
  printf '%s\n' "$1" > row.qor
  printf '== %s\n' "$1"
  "$QOR" -check -infolevel debug row.qor 2>&1 |
    sed -n "s/.*creating '\([^']*\)' *\(([^)]*)\)\{0,1\}.*/\1\2/p" | grep -v '^END$' | tr '\n' ' '
  echo
}
shape 'x = a or b'
shape 'x = a and not b'
shape 'x = -a ^ 2'
shape 'x$ = a$ + "b"'
shape 'x = a$ < "b"'
shape 'x(1, 2) = 3'
shape 'f(1, "a")'
shape 'x = f()'
shape 'mid$(a$, 2) = "b"'
shape 'if a then x = 1 elsif b x = 2 else x = 3 endif'
shape 'if a x = 1 : x = 2'
shape 'on a goto l1, l2'
shape 'print #3, 1, "a";'
shape 'print 1 using "##", 2 using ("#.#", ",.")'
shape 'print colour("red", "blue") at(1, 2) "x",'
shape 'print at(1, 2) reverse "x"'
shape 'input at(1, 2) "name" n$, a(1)'
shape 'line input #f l$'
shape 'open "f" for writing as #1'
shape 'open #1, "f", "a"'
shape 'seek #1, 10, "begin"'
shape 'n = open(#2, "f")'
shape 'x = execute("f", 1)'
shape 'execute$("g$", 1)'
shape 'exit'
shape 'poke #1, "x"'
shape 'sub f(a, b$, c(), d$()) : local e : static s : return a : end sub'
