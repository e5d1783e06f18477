# Errors met in SUBs called from fused code, once the code has been built:
# each names the line it happened on and lists the active calls, as the
# plain commands do. One small program per row, each printing its output,
# messages and exit status.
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
