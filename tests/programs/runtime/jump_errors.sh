# The messages of labels, jumps and subroutine calls: one small program per
# row, each printing its exit status and its output, without the closing line.
row() {
    printf '%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor" > "$1.log" 2>&1
    echo "$1: status $?"
    grep -v -e '---[A-Za-z]*: Program ' "$1.log"
}
row return_twice     'gosub s : print "back" : return
label s : return'
row return_no_gosub  'sub f() : end sub : print "ok" : return'
row no_label         'goto nowhere'
row no_gosub_label   'gosub nowhere'
row label_in_sub     'sub f() : label x : end sub : goto x'
row other_sub_label  'sub f() : label x : end sub
sub g() : goto x : end sub
g()'
row no_sub           'undefined_sub(1)'
row duplicate_label  'label a : label a'
row line_and_label   '10 print 1
label 10'
row duplicate_sub    'sub f() : end sub : sub f() : end sub'
row too_many_args    'sub f(a, b) : end sub : f(1, 2, 3)'
row string_for_num   'sub f(a) : end sub : f("x")'
row num_for_array    'sub f(a$()) : end sub : f(1)'
row wrong_array_kind 'sub f(a$()) : end sub : dim n(2) : f(n())'
row string_from_num  'sub f() : return "x" : end sub : print f()'
row num_from_string  'sub f$() : return 1 : end sub : print f$()'
row return_value     'return 5'
row nested_sub       'sub f() : sub g() : end sub : end sub'
row missing_endsub   'sub f()
print 1'
row sub_in_loop      'for i = 1 to 2
sub f() : end sub
next i'
row local_outside    'local x'
row static_outside   'static x'
row local_twice      'sub f() : local x, x : end sub : f()'
row static_twice     'sub f() : local x : static x : end sub : f()'
row into_switch      'goto inside : switch 1 : case 1 : label inside : end switch'
row out_of_switch    'switch 1 : case 1 : goto outside : end switch : label outside'
row between_switches 'switch 1 : case 1 : goto other : end switch
switch 2 : case 2 : label other : end switch'
row execute_unknown  'execute("nosuch", 1)'
row execute_wrong_s  'sub f() : end sub : print execute$("f")'
row execute_wrong_n  'sub f$() : end sub : print execute("f$")'
row execute_number   'print execute(1)'
row compile_error    'compile "x = = 1" : print "after"'
row break_outside    'print 1 : break'
row continue_outside 'continue'
row continue_switch  'switch 1 : case 1 : continue : end switch'
row mixed_switch     'switch "a" : case 1 : print 1 : end switch'
