# Messages name the file and line a command came from: line numbers go on
# after an import in the importing file, start at 1 in the library, and are
# the same in the bound program (where a library is named by its short name).
# Binding reports name the interpreter by its path, shown here as QOR.
bind() { "$QOR" -bind "$@" 2>&1 >/dev/null | sed "s|$QOR|QOR|" >&2; }
printf 'x = 1\n' > inner.qor
printf 'rem lib line 1\nimport inner\nsub nodata()\n  read d\nend sub\n' > lib.qor
printf 'rem line 1\nimport lib\nif peek$("argument") = "lib" then\n  lib.nodata()\nendif\nerror "at line 6"\n' > prog.qor
"$QOR" prog.qor
echo "status $?"
"$QOR" prog.qor lib
echo "status $?"
bind app prog.qor
./app
echo "status $?"
./app lib
echo "status $?"
