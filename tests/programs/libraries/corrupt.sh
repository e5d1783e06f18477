# A copy of the interpreter whose end only looks like a trailer stays an
# ordinary interpreter: it runs the program named on its command line.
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
try wrong-length "print 1\nend\nrem 00000003\n$cookie"
try short-cookie "\nend\nrem 00000000\nrem __DaXoLiN_MaGiC_CoO"
try no-newline "\nend\nrem 00000000rem __DaXoLiN_MaGiC_CoOkIe__\n"
# A bound file cut short loses its trailer.
printf 'print "bound run"\n' > bound.qor
"$QOR" -bind app bound.qor
head -c -1 app > cut
chmod +x cut
./cut hello.qor
echo "cut: status $?"
# A valid trailer over text the binder did not lay out: the text is the program.
cp "$QOR" raw
printf 'print "raw text"\nprint peek$("library")' >> raw
count=$(( $(wc -c < raw) - $(wc -c < "$QOR") ))
printf "\nend\nrem %08d\n$cookie" $count >> raw
./raw
echo "raw: status $?"
