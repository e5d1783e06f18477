# Binds a program with three libraries into a stand-alone executable, checks
# the file byte for byte, and runs it from a directory without the libraries.
"$QOR" prog.qor one "two words"
echo "unbound status $?"
"$QOR" -bind app prog.qor 2> bind.err
echo "bind status $?"
sed "s|$QOR|QOR|" bind.err
test -x app && echo "app can be executed"

# Interpreter, library sections in order of first import, the two markers,
# the program, then the trailer with the length of all but the interpreter.
{
    cat "$QOR"
    for lib in alpha beta gamma; do
        printf '\nimport %s\n' $lib
        cat $lib.qor
    done
    printf '\nimport main\n\nimport __END_OF_IMPORT\n'
    cat prog.qor
} > expected
count=$(( $(wc -c < expected) - $(wc -c < "$QOR") ))
printf '\nend\nrem %08d\nrem __DaXoLiN_MaGiC_CoOkIe__\n' $count >> expected
cmp expected app && echo "layout as expected"
tail -c 47 app | od -An -c | tr -s ' '

mkdir elsewhere
cd elsewhere
../app -help one "two words"
echo "bound status $?"
cd ..
[ "$(stat -c %a app)" = "$(stat -c %a "$QOR")" ] && echo "app has the interpreter's permission bits"

# A program given with -execute is bound from its text.
"$QOR" -bind cmdline -execute 'print "from the command line"' 2> /dev/null
./cmdline
