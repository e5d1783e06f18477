# Deep nesting: the parser's stack grows up to 10000 states; a program nested
# more deeply stops with "parser stack overflow" (a clear error, no crash).
repeat_text() {  # text, count
  i=0
  while [ $i -lt $2 ]; do printf '%s' "$1"; i=$((i + 1)); done
}
row() {  # what, program file
  printf '== %s\n' "$1"
  "$QOR" "$2" 2>&1
  echo "status $?"
}
{ printf 'print '; repeat_text '(' 9000; printf '1'; repeat_text ')' 9000; printf '\n'; } > parens9000.qor
row '9000 nested parentheses' parens9000.qor
{ printf 'print '; repeat_text '(' 10000; printf '1'; repeat_text ')' 10000; printf '\n'; } > parens10000.qor
row '10000 nested parentheses' parens10000.qor
{ printf 'x = '; repeat_text '-' 10000; printf '1\nprint x\n'; } > minus.qor
row '10000 unary minus signs' minus.qor
{ repeat_text 'if 1 then\n' 1000; printf 'print "deep"\n'; repeat_text 'endif\n' 1000; } | sed 's/\\n/\n/g' > ifs1000.qor
row '1000 nested block IFs' ifs1000.qor
{ repeat_text 'if 1 then\n' 5000; repeat_text 'endif\n' 5000; } | sed 's/\\n/\n/g' > ifs5000.qor
printf '== 5000 nested block IFs\n'
"$QOR" ifs5000.qor 2>&1 | grep -c 'parser stack overflow at "then"'
