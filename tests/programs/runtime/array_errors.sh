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
