# The closing report of a run at info level note and at the default level:
# normal end, end after a warning, stop after an error, and a program that
# is not run. The timing line is normalised (whole seconds vary).
cat >normal.qor <<'QOR'
print "normal"
QOR
cat >warning.qor <<'QOR'
print "start"
close #3
print "done"
QOR
cat >failing.qor <<'QOR'
print "start"
error "stop here"
print "not reached"
QOR
cat >broken.qor <<'QOR'
print "start"
print 1 +
QOR
for prog in normal warning failing broken; do
    for level in note warning; do
        "$QOR" -infolevel $level $prog.qor >out.txt 2>err.txt
        echo "== $prog.qor at $level: status $?"
        awk '{ print "out: " $0 }' out.txt
        sed 's/compilation time [0-9.e+-]* second(s), execution [0-9.e+-]*$/compilation time T second(s), execution T/' err.txt |
            awk '{ print "err: " $0 }'
    done
done
rm -f out.txt err.txt
