# Errors found while compiling: each row is a program that must not run
# (unless the row only warns); the report names the line. Open blocks at
# the end of the program give the count and the line of the last one.
row() {
  printf '%b' "$2" > row.qor
  printf '== %s\n' "$2"
  "$QOR" $1 row.qor 2>&1
  echo "status $?"
}
row '' 'break\n'
row '' 'continue\n'
row '' 'for i = 1 to 2\nsub f()\nbreak\nend sub\nnext i\n'
row '' 'while 1\nsub g()\nwhile 0 : wend\ncontinue\nend sub\nwend\n'
row '' 'print 1\nlocal a\n'
row '' 'static a$\n'
row '' 'return 5\n'
row '' 'return "x"\n'
row '' 'for i = 1 to 2\nnext j\n'
row '' 'sub f()\nsub g()\nend sub\nend sub\n'
row '' 'break : print 1 +\n'
row '' 'if 1 then print 1\n'
row '' 'if 1 then\nif 2 then\nendif\nif 3 then\n'
row '' 'for i = 1 to 2\n'
row '' 'for i = 1 to 2\nfor j = 1 to 2\n'
row '' 'while (1)\n'
row '' 'repeat\n\n'
row '' 'do\n'
row '' 'sub f()\n'
row '' 'for i = 1 to 2\nif 1 then\n'
row '' 'while (0)\nsub f()\nend sub\nwend\nprint "defined"\nend\n'
row '' 'sub f()\nend sub\nprint "no warning outside blocks"\n'
printf 'print "library"\n' > lib.qor
row '' 'do\nimport lib\nloop\n'
row '-check' 'x = instr("abc", "b")\n'
row '' 'x = instr("abc", "b") : print x\n'
