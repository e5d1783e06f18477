# Command lines that cannot run: their messages (no location: nothing is
# being compiled) and exit status 1; and words that are no options once the
# program file is open or after "--".
run() {
    "$QOR" "$@" </dev/null >out.txt 2>err.txt
    echo "== $*: status $?"
    awk '{ print "out: " $0 }' out.txt
    awk '{ print "err: " $0 }' err.txt
}
for option in -infolevel -i --i -bind -bi -execute -ex -librarypath -lib -doc -docu; do
    run "$option"
done
run -i x -ex ''
run -i debugx -ex ''
run -i Debug -ex ''
run -bogus
run --bogus
run -b
run -d
run -docs prog
run nosuch.qor
mkdir adir
run adir
run -doc_adir
: >empty.qor
run empty.qor -bogus -infolevel debug -help
run -ex '' plain words -c
run -ex '' -bogus
