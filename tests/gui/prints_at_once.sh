# A GUI program's prints reach a pipe when each PRINT statement ends, not
# when the program ends: the test reads the pipe (3 s at most) while the
# program polls its messages, then kills it.
cat > prog.qor <<'QOR'
window open 100,100 to 300,200, "w", "Prints"
print "window open"
for i = 1 to 2 : print "line ", i : next i
do : m$ = message$ : loop
QOR
mkfifo pipe
: > got.txt
cat pipe > got.txt &
reader=$!
$QOR prog.qor > pipe &
pid=$!
n=0
while [ $n -lt 150 ] && ! grep -q 'line 2' got.txt; do sleep 0.02; n=$((n + 1)); done
kill -KILL $pid
{ wait $pid; } 2>/dev/null
echo "status $?"
wait $reader
cat got.txt
