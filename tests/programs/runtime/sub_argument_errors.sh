# Calls a SUB's entry turns down: one small program per row, each printing
# its exit status and its messages, without the closing line. Each SUB is
# called well once first, so its entry has run before the faulty call.
row() {
    printf '%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor" > "$1.log" 2>&1
    echo "$1: status $?"
    grep -v -e '---[A-Za-z]*: Program ' "$1.log"
}
row twice_named   'sub f(a, a) : end sub : f(1, 2)'
row local_twice   'sub f(a) : local a : end sub : f(1)'
row extra_arg     'sub f(a) : print a : end sub : f(1) : f(1, 2)'
row string_late   'sub f(a, b) : print a + b : end sub : f(1, 2) : f(1, "x")'
row number_late   'sub f(a$) : print a$ : end sub : f("y") : f(3)'
row array_late    'sub f(a) : print a : end sub : dim q(2) : f(1) : f(q())'
