# Syntax errors: each row is a program that must not run; the report names
# the line and the token the parser stopped at ("end of line" at a line end).
row() {
  printf '%b' "$1" > row.qor
  printf '== %s\n' "$1"
  "$QOR" row.qor 2>&1
  echo "status $?"
}
row 'print 1 +\n'
row 'print 1 2\n'
row 'print (1\n'
row 'x = 1 . 2\n'
row 'x = "a"\n'
row 'a$ = 1\n'
row 'print "a" * 2\n'
row 'print not "a"\n'
row 'print -"a"\n'
row 'print len(5)\n'
row 'print sin("x")\n'
row 'print 1 != 2\n'
row 'print 1 == 2\n'
row 'print +1\n'
row 'new = 1\n'
row 'left$ = "x"\n'
row 'sin(1)\n'
row 'x = 1 ~ 2\n'
row 'a = 1\nb = 2\nc = = 3\nd = 4\n'
row 'a = 1 : b = : c = 3\n'
row 'print "unterminated\nprint 2\n'
row 'x$ = "unterminated'
row 'for i = 1 to 3 : if i = 2 print i : next\n'
row 'if 1 then print 1 else print 2 else print 3 endif\n'
row 'if 1 print 1 else print 2\n'
row 'while\nwend\n'
row 'until (1)\n'
row 'next\n'
row 'end sub\n'
row 'switch 1\nprint 2\nend switch\n'
row 'dim a\n'
row 'sub (a)\nend sub\n'
row 'print at(1) "x"\n'
row 'open "f" for appending as #1\n'
row 'goto\n'
row 'break : print 1 +\n'
