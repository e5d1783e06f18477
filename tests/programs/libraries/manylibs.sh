# A bound program runs with as many libraries as the unbound one: six
# libraries side by side, each with an exported SUB, DATA and a variable.
# Binding reports name the interpreter by its path, shown here as QOR.
bind() { "$QOR" -bind "$@" 2>&1 >/dev/null | sed "s|$QOR|QOR|" >&2; }
for i in 1 2 3 4 5 6; do
    printf 'v = %d\nexport sub f%d$()\n  local d$\n  read d$\n  return d$ + str$(v)\nend sub\ndata "lib%d:"\n' $i $i $i > l$i.qor
done
printf 'import l1\nimport l2\nimport l3\nimport l4\nimport l5\nimport l6\n' > prog.qor
printf 'print f1$(), f2$(), f3$(), f4$(), f5$(), f6$()\n' >> prog.qor
printf 'print l3.v + l6.v\n' >> prog.qor
"$QOR" prog.qor
bind app prog.qor
mkdir run
cd run
../app
echo "status $?"
