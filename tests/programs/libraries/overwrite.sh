# Binding never overwrites the interpreter, the program or a library, however
# the output is spelled; the files stay as they were.
printf 'import lib\nprint "hi"\n' > prog.qor
printf 'x = 1\n' > lib.qor
cp prog.qor prog.saved
cp lib.qor lib.saved
ln -s "$QOR" qor-link
try() {
    out=$("$QOR" -bind "$1" prog.qor 2>&1)
    status=$?
    printf '%s\n' "$out" | sed "s|$QOR|QOR|g"
    echo "status $status"
}
try prog.qor
try ./prog.qor
try "$QOR"
try qor-link
try ./lib.qor
cmp prog.qor prog.saved && cmp lib.qor lib.saved && echo "program and library unchanged"
# A directory that cannot be written into.
try no/such/dir/app
# A program typed in interactively cannot be bound (the banner is not shown).
printf 'bind "typed"\n\n' | "$QOR" > /dev/null
echo "interactive: status $?"
test -e typed || echo "nothing written"
