# Each failing import ends the compilation with its message at the import
# line; the program is not run. One row per case: the library files are
# written first, then the program, then its messages and exit status shown.
try() {
    "$QOR" prog.qor 2>&1
    echo "status $?"
}
lib() { printf "$2" > "$1.qor"; }

echo "-- missing library"
printf 'print "before"\nimport nothere\nprint "after"\n' > prog.qor
try

echo "-- dotted name"
printf 'import a.b\n' > prog.qor
try

echo "-- the name main"
printf 'rem\nimport main\n' > prog.qor
try

echo "-- imported twice"
lib t 'x = 1\n'
printf 'import t\nimport t\n' > prog.qor
try

echo "-- imported from two libraries"
lib u 'import t\n'
lib v 'import t\n'
printf 'import u\nimport v\n' > prog.qor
try

echo "-- nested too deep"
lib n1 'import n2\n'
lib n2 'import n3\n'
lib n3 'import n4\n'
lib n4 'rem four deep\n\nimport n5\n'
lib n5 'x = 5\n'
printf 'import n1\n' > prog.qor
try

echo "-- four deep is fine"
lib n4 'print "four deep"\n'
try

echo "-- a directory is no library"
mkdir d.qor
printf 'import d\n' > prog.qor
try

echo "-- inside a loop"
printf 'for i = 1 to 2\nimport t\nnext i\n' > prog.qor
try

echo "-- inside a one-line if"
lib two 'print "first line"\nprint "second line"\n'
printf 'x = 0\nif x import two\n' > prog.qor
try

echo "-- the hundredth file"
i=1
while [ $i -le 99 ]; do
    lib m$i 'y = 1\n'
    echo "import m$i"
    i=$((i + 1))
done > prog.qor
try
