# The exit status of a run: 0 at the end, after END and a bare EXIT; the
# truncated value of EXIT (as a status byte); 1 after an error at run time or
# in compiling, or when the output cannot be written; and nothing runs after
# the command that failed.
row() {  # row PROGRAM-TEXT
    "$QOR" -execute "$1" >out.txt 2>err.txt
    echo "== $1: status $?"
    awk '{ print "out: " $0 }' out.txt
    awk '{ print "err: " $0 }' err.txt
}
row 'print "ran"'
row 'print "a": end: print "b"'
row 'exit'
row 'exit 3.9'
row 'exit -2.5'
row 'exit 300'
row 'exit 1e300'
row 'print "a": error "stopped": print "b"'
row 'print "a": print 1 +'
row 'print "a": exit 0: print "b"'
# Output that cannot be written is no success.
"$QOR" -execute 'print "lost"' >/dev/full 2>err.txt
echo "== output to a full device: status $?"
awk '{ print "err: " $0 }' err.txt
rm -f out.txt err.txt
