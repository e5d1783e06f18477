# Errors met in SUBs called from fused code, once the code has been built:
# each names the line it happened on and lists the active calls, as the
# plain commands do; and an interrupt stops a deep recursion. One small
# program per row, each printing its output, messages and exit status.
row() {
    printf '%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor" 2>&1
    echo "$1: status $?"
}
row index_deep 'dim a(5)
sub f(n, k)
  if n <= 0 return a(k)
  return f(n - 1, k + 1) + 1
end sub
for i = 1 to 4
  print f(3, i)
next i'
row too_many 'sub f(n, k)
  if n <= 0 return k
  if k = 4 return f(n - 1, k, 1)
  return f(n - 1, k) + 1
end sub
for i = 1 to 5
  print f(3, i)
next i'
row wrong_kind 'sub f(n)
  if n <= 0 return 0
  return f(n - 1) + 1
end sub
for i = 1 to 5
  print f(i)
next i
print f("x")'
row runaway 'sub f(n)
  return f(n + 1) + 1
end sub
for i = 1 to 4
  print f(3)
next i'

cat >spin.qor <<'QOR'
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
"$QOR" spin.qor >out.txt 2>err.txt &
pid=$!
n=0
while [ ! -e ready ] && [ $n -lt 500 ]; do sleep 0.02; n=$((n + 1)); done
sleep 0.2
kill -INT $pid
wait $pid
echo "interrupted: status $?"
grep -c '^---Fatal in spin.qor, line [34]: keyboard interrupt' err.txt
