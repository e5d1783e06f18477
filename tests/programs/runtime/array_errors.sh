# Every error of array creation, access and queries: one small program per
# row, each stopping with its message and status 1.
row() {
    printf '%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor" > "$1.log" 2>&1
    echo "$1: status $?"
    grep -v -e '---[A-Za-z]*: Program ' "$1.log"
}
row text_subscript   'dim a(3) : a("x") = 1'
row text_in_dim      'dim a("x")'
row dim_of_sub       'sub f() : end sub : dim f(3)'
row eleven           'dim a(1,1,1,1,1,1,1,1,1,1,1)'
row change_dims      'dim a(3) : dim a(3,3)'
row zero_bound       'dim a(0)'
row negative_bound   'dim a(2, -1)'
row undefined        'print nothing(1)'
row missing_param    'sub f(v()) : print v(1) : end sub : f()'
row wrong_count      'dim a(3, 3) : print a(1)'
row above_range      'dim a(3) : print a(4)'
row below_range      'dim a(3, 3) : a(1, -1) = 2'
row query_undefined  'print arraydim(b())'
row size_undefined   'print arraysize(b(), 1)'
row size_low         'dim a(3) : print arraysize(a(), 0)'
row size_high        'dim a(3, 4) : print arraysize(a(), 3)'
row huge_bound      'dim a(1e12)'
row huge_total      'dim a(100000, 100000, 100000)'
row huge_growth     'dim a$(10, 10) : dim a$(10, 1e9)'
row twice_defined    'sub f(v(), v()) : end sub : dim a(1) : f(a(), a())'
# A subscript that is not a number (sqrt(-1)) says so, in every way an
# element is reached, and does not name index 0 as out of range.
row nan_read         'dim a(3) : n = sqrt(-1) : print a(n)'
row nan_write        'dim a(3) : n = sqrt(-1) : a(n) = 1'
row nan_string       'dim s$(3) : n = sqrt(-1) : s$(n) = "x"'
row nan_second       'dim a(3, 3) : n = sqrt(-1) : print a(1, n)'
row nan_in_loop      'dim a(3) : n = 0 : for i = 1 to 10 : if i = 5 then n = sqrt(-1) endif : a(n) = a(n) + i : next i'
row nan_in_sub       'sub f(k) : dim a(2) : return a(k) : end sub : print f(1) : print f(sqrt(-1))'
row nan_in_dim       'dim a(2, sqrt(-1))'
