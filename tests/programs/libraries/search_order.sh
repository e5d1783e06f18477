# Libraries are searched in the current directory, the main program's own
# folder, the library path, the user's library folder and the installed
# one, in this order. A library "where" in each folder says which it is;
# after each run the one found is removed. The interpreter is copied into
# inst/bin, so its installed library folder is inst/share/qor/lib.
mkdir -p inst/bin prog libpath .local/share/qor/lib inst/share/qor/lib data/qor/lib
cp "$QOR" inst/bin/qor
lib() { printf 'print "%s"\n' "$2" > "$1/where.qor"; }
lib . "current directory"
lib prog "program folder"
lib libpath "library path"
lib .local/share/qor/lib "user library folder"
lib inst/share/qor/lib "installed library folder"
printf 'import where\n' > prog/main.qor
run() { inst/bin/qor -librarypath libpath "$@" prog/main.qor 2>&1; }
for found in where.qor prog/where.qor libpath/where.qor .local/share/qor/lib/where.qor \
             inst/share/qor/lib/where.qor; do
    run
    rm "$found"
done
echo "-- none left"
run
echo "status $?"

echo "-- XDG_DATA_HOME names the user's folder"
lib data/qor/lib "library of XDG_DATA_HOME"
XDG_DATA_HOME="$PWD/data" run
echo "-- a relative XDG_DATA_HOME does not count"
XDG_DATA_HOME=data run

echo "-- a program from standard input or -execute has no folder of its own"
lib prog "program folder"
inst/bin/qor -execute 'import where' 2>&1
echo 'import where' | inst/bin/qor 2>&1 >/dev/null | head -n 1
