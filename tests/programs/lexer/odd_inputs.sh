# Odd corners of program text (several first met while fuzzing the front
# end): each row writes a program with printf, runs it and shows what it
# reports and its exit status.
row() {
    printf '%b' "$1" > odd.qor
    printf '== %s\n' "$1"
    "$QOR" odd.qor 2>&1
    echo "status $?"
}
row 'print 1\nrem"'
row 'print 1\nrem"abc\\'
row 'print "a\\"\nprint 2\n'
row 'print 1\n10'
row '10:print "after label 10"\n20\n'
row '\r\r\n\rprint "carriage returns"\r\n'
row '\000\000\000\n'
row 'print 1\ndoc'
row 'print 1 rem\000'
row 'if 1 if 1 print "two owed endifs at the end of the input"'
row 'if 0 print "no" : print "no" rem'
row 'if 1 import nolib\n'
row 'print 1.5.5\n'
row 'print ..5\n'
row 'a$="x" : print a$a$\n'
row 'print "tab\\tinside", len("\\x")\n'
