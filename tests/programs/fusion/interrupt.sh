# A loop that runs as one still sees a keyboard interrupt: the run ends with
# the fatal report at a line of the loop, status 1.
cat >spin.qor <<'QOR'
on interrupt break
open "ready" for writing as #1 : close #1
label spin
k = k + 1
if k > -1 goto spin
QOR
"$QOR" spin.qor >out.txt 2>err.txt &
pid=$!
n=0
while [ ! -e ready ] && [ $n -lt 500 ]; do sleep 0.02; n=$((n + 1)); done
sleep 0.2
kill -INT $pid
wait $pid
echo "status $?"
sed -e 's/line [345]:/line <of the loop>:/' err.txt
cat out.txt
