# Syntax errors at tokens the lexer makes: each row is one -execute program,
# shown with what it reports and its exit status.
try() {
    printf '%s\n' "--- $1"
    "$QOR" -execute "$1" 2>&1
    echo "status $?"
}
try 'print 1.5e'
try 'print 0x1f'
try 'print 1 != 2'
try 'print 1 == 1'
try 'print 1 =< 2'
try 'print a.b.c'
try 'print new'
try 'end-sub'
try 'if 1 then
end ifx'
try "print 'x'"
try 'print 1 # 2'
try 'print "a" )'
try 'print ('
try 'print 1 +
print 2'
try 'print 1 $'
try 'print 1 rem('
try 'print 1 ~ 2'
try 'if 1 print "unterminated'
try 'if 1 if 1 print "unterminated
print 2'
try 'print "a"
import'
try 'import 5'
