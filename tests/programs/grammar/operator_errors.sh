# Run-time errors of the operators: each row prints what comes before the
# failing operation, then must stop with the message and exit status 1.
# Division by zero only notes and goes on.
row() {
  printf '%s\n' "$1" > row.qor
  printf '== %s\n' "$1"
  "$QOR" row.qor 2>&1
  echo "status $?"
}
row 'print "before" : print 0 ^ 0 : print "after"'
row 'print 0 ^ -1'
row 'print (-8) ^ (1 / 3)'
row 'print (-2) ^ (2 ^ 40)'
row 'print (-2) ^ 2'
row 'switch "a" : case 1 : print "one" : end switch'
row 'switch 1 : case "a" : print "a" : end switch'
row 'switch 2 : case 1 : case 2 : print "two" : case 3 : print "three" : end switch'
printf 'print 1 / 0, " ", -1 / 0, " ", 0 / 0\n' > row.qor
printf '== division by zero: the value, and one note each\n'
"$QOR" row.qor
"$QOR" -infolevel note row.qor 2>&1 >/dev/null | grep -e 'Division'
