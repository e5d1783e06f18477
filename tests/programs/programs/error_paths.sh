# Error paths a user meets: each row is a small program; it prints what ran
# before the fault, then the message, then the exit status.
row() {
  printf '%s\n' "$1" > row.qor
  printf '== %s\n' "$1"
  "$QOR" row.qor 2>&1
  echo "status $?"
}
row 'dim a(3): a(2) = 5: print a(2): a(4) = 1'
row 'dim a(2,2): dim a(3)'
row 'sub f(a): return a: end sub: print f(1): print f(1,2)'
row 'sub f$(): return 1: end sub: print f$()'
row 'sub f(a$): end sub: f(1)'
row 'sub inner(): error "failed deep": end sub
sub outer(): inner(): end sub
print "start"
outer()'
row 'gosub x: print "back": end
label x: return'
row 'print "a": return'
row 'goto nowhere'
row 'switch 1
case 1 : goto out
end switch
label out'
row 'switch "a": case 1: end switch'
row 'close #3: print "went on"'
row 'open #1, "row.qor": open #1, "row.qor"'
row 'open #1, "out.txt", "w": input #1 a'
row 'open #1, "row.qor": print #1, "a"'
row 'print 2 ^ 0.5: print (-8) ^ (1/3)'
row 'print "x": exit 3.9'
row 'x = 1: if x then print "open"'
row 'for i = 1 to 2: next j'
row 'x = 0: while (x < 1): x = 1: sub s(): end sub: wend: print "ran"'
row 'local = 3'
row 'print "unterminated'
row 'sub a(): sub b(): end sub: end sub'
row 'label a: print 1: label a'
row 'compile "print 1 +"'
row 'print 1: print execute("nosuch", 1)'
row 'switch 1: case 1: continue: end switch'
