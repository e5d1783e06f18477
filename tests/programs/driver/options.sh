# Each option in its full and its shortest form: what it prints and the exit
# status. The closing timing line is normalised (whole seconds vary).
run() {  # run WORDS... (standard input from $INPUT, default empty)
    printf '%s\n' "${INPUT:-}" | "$QOR" "$@" >out.txt 2>err.txt
    status=$?
    echo "== $*: status $status"
    awk '{ print "out: " $0 }' out.txt
    sed 's/compilation time [0-9.e+-]* second(s), execution [0-9.e+-]*$/compilation time T second(s), execution T/' err.txt |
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
# Which levels are shown: an error is shown down to level error, not at fatal.
run -i e nosuch.qor
run -i error nosuch.qor
run -i f nosuch.qor
run -i fatal nosuch.qor
run -i w nosuch.qor
run -librarypath /nowhere/lib -execute ''
run -lib /nowhere/ -ex ''
run --lib /nowhere -ex ''
# The first argument is split at blanks and tabs.
run '-i	note -c' -ex ''
# Only the first argument is split.
run -ex '' '-i note'
