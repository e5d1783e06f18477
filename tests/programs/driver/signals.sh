# Signals caught with ON INTERRUPT BREAK end the run with a fatal report at
# the line being executed, exit status 1, and the program's output written so
# far is not lost. With CONTINUE the keyboard's signals are ignored. While the run is
# already over (waiting for RETURN after -enter) a signal just ends it.
cat >catch.qor <<'QOR'
on interrupt break
print "started"
open "ready" for writing as #1
close #1
wait 30
print "not reached"
QOR
cat >ignore.qor <<'QOR'
on interrupt continue
open "ready" for writing as #1
close #1
wait 1
print "went on"
QOR

await() {  # await FILE [TEXT]: until FILE exists (and holds TEXT)
    n=0
    while [ $n -lt 1000 ]; do
        if [ -e "$1" ] && { [ -z "$2" ] || grep -q "$2" "$1"; }; then return 0; fi
        sleep 0.02
        n=$((n + 1))
    done
    echo "gave up waiting for $1"
}

catch() {  # catch SIGNAL PROGRAM [OPTIONS]
    sig=$1 prog=$2
    shift 2
    rm -f ready
    "$QOR" "$@" $prog >out.txt 2>err.txt <&3 &
    pid=$!
    await ready
    kill -$sig $pid
    wait $pid
    echo "== $sig $prog: status $?"
    awk '{ print "out: " $0 }' out.txt
    awk '{ print "err: " $0 }' err.txt
}

# Standard input stays open and empty: a named pipe opened for reading and
# writing never reaches its end.
mkfifo input
exec 3<>input

catch INT catch.qor
catch HUP catch.qor
catch QUIT catch.qor
catch ABRT catch.qor
catch INT ignore.qor

# A terminate request ends the run like the others; with CONTINUE a
# terminate or hang-up request still does (only the keyboard's are ignored).
catch TERM catch.qor
catch TERM ignore.qor
catch HUP ignore.qor

# timeout stops a program under ON INTERRUPT that prints and computes: its
# report, status 1 from the program, and what it printed is all there.
# --foreground: otherwise timeout sends TERM to the program and then to its
# whole group again, and a second TERM arriving on its own ends the program
# at once (the way to stop one that does not stop), now and then.
# timeout passes on the TERM it is sent once the program is in its loop: a
# fixed time limit can strike earlier on a loaded machine.
cat >busy.qor <<'QOR'
on interrupt break
for i = 1 to 3 : print "line ", i : next i
open "ready" for writing as #1 : close #1
do : loop
QOR
rm -f ready
timeout --foreground --preserve-status 60 "$QOR" busy.qor >out.txt 2>err.txt <&3 &
pid=$!
await ready
kill -TERM $pid
wait $pid
echo "== timeout busy.qor: status $?"
awk '{ print "out: " $0 }' out.txt
awk '{ print "err: " $0 }' err.txt

# The run has ended and waits for RETURN (-enter): a signal just ends it
# with status 1.
cat >done.qor <<'QOR'
on interrupt break
print "finished"
QOR
"$QOR" -enter done.qor >out.txt 2>err.txt <&3 &
pid=$!
await out.txt "Press RETURN"
kill -INT $pid
wait $pid
echo "== INT after the end, with -enter: status $?"
awk '{ print "out: " $0 }' out.txt
awk '{ print "err: " $0 }' err.txt

exec 3<&-
rm -f input ready out.txt err.txt
