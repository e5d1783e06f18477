# Input no program should hold: each row writes a program file, runs it and
# shows what it reports and its exit status. None may crash.
run() {
    "$QOR" "$@" 2>&1
    echo "status $?"
}
printf 'print "before"\nx = 1 \001\002 + 2\n' > binary.qor
run binary.qor
printf 'print "before"\n\000print 1\n' > nul.qor
run nul.qor
printf '\377\376p\000r\000\n' > utf16.qor
run utf16.qor
printf 'print "a\000b", "c"\n' > nul_in_string.qor
run nul_in_string.qor
# One line of 1.2 MB with many statements is fine.
awk 'BEGIN { printf "x = 0 : "; for (i = 0; i < 200000; i++) printf "x=x+1:"; print "print x" }' > long_line.qor
run long_line.qor
# A single token must fit into the 16384 bytes the lexer reads of a file at a time.
awk 'BEGIN { printf "print 1\nprint \""; for (i = 0; i < 1048576; i++) printf "a"; print "\"" }' > long_string.qor
run long_string.qor
awk 'BEGIN { printf "print 1\nrem "; for (i = 0; i < 20000; i++) printf "c"; print "" }' > long_comment.qor
run long_comment.qor
# A token far longer than the buffer fails as soon as it passes the buffer,
# in linear time, whatever kind of token it is (a data file given by
# mistake must not seem to hang): 4 MB within a second.
long_token() {  # long_token NAME BEFORE FILL AFTER
    awk -v before="$2" -v fill="$3" -v after="$4" \
        'BEGIN { printf "print 1\n%s", before; for (i = 0; i < 4194304; i++) printf "%s", fill; print after }' > "$1.qor"
    timeout 1 "$QOR" "$1.qor" 2>&1
    echo "status $?"
}
long_token comment_4mb 'rem ' c ''
long_token slashes_4mb '// ' c ''
long_token string_4mb 'print "' s '"'
long_token name_4mb 'x' n ' = 1'
long_token number_4mb 'print ' 7 ''
long_token docu_4mb 'doc ' d ''
awk 'BEGIN { printf "print 1\nrem "; for (i = 0; i < 16000; i++) printf "c"; print ""; print "print 2" }' > comment_that_fits.qor
run comment_that_fits.qor
# Text given on the command line has no such limit.
run -execute "print len(\"$(awk 'BEGIN { for (i = 0; i < 100000; i++) printf "b" }')\")"
