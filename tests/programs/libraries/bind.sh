# Binds a program with three libraries into a stand-alone executable, checks
# the file byte for byte, and runs it from a directory without the libraries.
"$QOR" prog.qor one "two words"
echo "unbound status $?"
"$QOR" -bind app prog.qor
echo "bind status $?"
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
