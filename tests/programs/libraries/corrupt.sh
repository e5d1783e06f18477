# A copy of the interpreter whose end only looks like a trailer stays an
# ordinary interpreter: it runs the program named on its command line.
# Binding reports name the interpreter by its path, shown here as QOR.
bind() { "$QOR" -bind "$@" 2>&1 >/dev/null | sed "s|$QOR|QOR|" >&2; }
printf 'print "ordinary run"\n' > hello.qor
cookie='rem __DaXoLiN_MaGiC_CoOkIe__\n'
try() {
    cp "$QOR" "$1"
    printf "$2" >> "$1"
    "./$1" hello.qor
    echo "$1: status $?"
}
try no-digits "\nend\nrem 0000x012\n$cookie"
try too-long "\nend\nrem 99999999\n$cookie"
# A length that does not lead to the start of a bound program.
try wrong-length "print 1\nend\nrem 00000005\n$cookie"
try short-cookie "\nend\nrem 00000000\nrem __DaXoLiN_MaGiC_CoO"
try no-newline "\nend\nrem 00000000rem __DaXoLiN_MaGiC_CoOkIe__\n"
# A bound file cut short loses its trailer.
printf 'print "bound run"\n' > bound.qor
bind app bound.qor
head -c -1 app > cut
chmod +x cut
./cut hello.qor
echo "cut: status $?"
# A length that leads into the interpreter's own bytes.
try into-binary "\nend\nrem 00001000\n$cookie"
# An interpreter started under a name that is no file still knows itself.
python3 -c 'import os, sys; os.execv(sys.argv[1], ["no-such-qor"] + sys.argv[2:])' "$QOR" hello.qor
echo "unknown path: status $?"
