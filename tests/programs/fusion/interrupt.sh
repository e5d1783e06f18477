# Code that runs as one still sees a keyboard interrupt: a loop, and a deep
# recursion of SUBs called from fused code. Each run ends with the fatal
# report at a line of the loop or the SUB, status 1 (with the speed-ups off
# that may be the SUB's first or last line, whose commands then run one by
# one).
interrupt() {  # interrupt PROGRAM: runs it until it is ready, then interrupts it
    rm -f ready
    "$QOR" "$1" >out.txt 2>err.txt &
    pid=$!
    n=0
    while [ ! -e ready ] && [ $n -lt 500 ]; do sleep 0.02; n=$((n + 1)); done
    sleep 0.2
    kill -INT $pid
    wait $pid
}

cat >spin.qor <<'QOR'
on interrupt break
open "ready" for writing as #1 : close #1
label spin
k = k + 1
if k > -1 goto spin
QOR
interrupt spin.qor
echo "status $?"
sed -e 's/line [345]:/line <of the loop>:/' err.txt
cat out.txt

cat >recursion.qor <<'QOR'
on interrupt break
sub fib(n)
  if n < 2 return n
  return fib(n - 1) + fib(n - 2)
end sub
open "ready" for writing as #1 : close #1
label spin
k = fib(30)
goto spin
QOR
interrupt recursion.qor
echo "recursion: status $?"
grep -c '^---Fatal in recursion.qor, line [2-5]: keyboard interrupt' err.txt
