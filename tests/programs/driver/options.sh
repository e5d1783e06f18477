# Each option in its full and its shortest form: what it prints and the exit
# status. The closing timing line is normalised (whole seconds vary), and
# the interpreter's path is shown as qor.
run() {  # run WORDS... (standard input from $INPUT, default empty)
    printf '%s\n' "${INPUT:-}" | "$QOR" "$@" >out.txt 2>err.txt
    status=$?
    echo "== $*: status $status"
    awk '{ print "out: " $0 }' out.txt
    sed -e 's/compilation time [0-9.e+-]* second(s), execution [0-9.e+-]*$/compilation time T second(s), execution T/' \
        -e "s|$QOR|qor|g" err.txt |
        awk '{ print "err: " $0 }'
}
run -check -execute ''
run -c -ex ''
run --check --execute ''
INPUT=x run -enter -execute ''
INPUT=x run -e -ex ''
run -infolevel note -execute ''
run -i n -ex ''
run --infolevel warning -ex ''
run -i w -ex ''
# Debug (also the empty word, and "bison"): only the first line is shown here.
for level in debug d '' bison b; do
    "$QOR" -infolevel "$level" -execute '' 2>err.txt
    echo "== -infolevel '$level': status $?, first line: $(head -n 1 err.txt)"
done
# Which levels are shown: an error is shown down to level error, not at fatal.
run -i e nosuch.qor
run -i error nosuch.qor
run -i f nosuch.qor
run -i fatal nosuch.qor
run -i w nosuch.qor
# The library directory; a trailing slash is dropped.
run -librarypath /nowhere/lib -execute 'import nolib'
run -lib /nowhere/ -ex 'import nolib'
run --lib /nowhere -ex 'import nolib'
# The first argument is split at blanks and tabs.
run '-i	note -c' -ex ''
# Only the first argument is split.
run -ex '' '-i note'
# -bind (shortest -bi): the bound program runs and takes every word,
# -help included, as its own.
printf 'print "bound run " + str$(peek("arguments"))\n' >bound.qor
run -bi bound.out bound.qor
./bound.out -help -x; echo "bound.out: status $?"
run --bind bound2.out bound.qor
./bound2.out; echo "bound2.out: status $?"
# A program that does not compile is not bound.
printf 'print "broken" +\n' >broken.qor
run -bind broken.out broken.qor
test -e broken.out && echo "broken.out was written"
# -doc and -docu take the next word, -doc_NAME / -docu_NAME the rest of the
# word (and pause every 24 lines); afterwards no word is an option. The
# word after -doc is a file name even when it looks like an option.
printf 'doc the documentation line\nprint "not run"\n' >documented.qor
run -doc documented.qor
run -docu documented.qor -bogus
cp documented.qor ./-help
run -doc -help
INPUT=x run -doc_documented.qor
INPUT=x run -docu_documented.qor
rm -f out.txt err.txt bound.qor bound.out bound2.out broken.qor documented.qor ./-help
