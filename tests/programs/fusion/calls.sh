# Errors met in SUBs called from fused code, once the code has been built:
# each names the line it happened on and lists the active calls, as the
# plain commands do. Then calls whose returns go on in the fused code after
# the call, with free entries and SWITCH marks below them, handing back
# there (a division, a text function, a RETURN out of a SWITCH) and failing
# there deep in a chain; texts passed to SUBs from fused code (a global
# changed in the SUB while its parameter holds the old text, arguments
# missing, a number where a text is wanted). One small program per row,
# each printing its output, messages and exit status.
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
row after_call 'sub f(n)
  if n <= 0 return 0
  return f(n - 1) + 10 / (n - 3)
end sub
for i = 1 to 5
  print f(i)
next i'
row nested 'sub h(a, b)
  if a <= 1 return b
  return h(a - 1, h(a - 2, b) + 1) + 1
end sub
sub g(n)
  if n <= 1 return n
  switch mod(n, 3)
  case 0
    return g(n - 1) + g(n - 2)
  case 1
    return max(g(n - 1), 2 * g(n - 2))
  default
    return g(n - 1) - len(str$(n))
  end switch
end sub
total = 0
for i = 1 to 14
  switch mod(i, 2)
  case 0
    total = total + h(i, 1) * 1000 + g(i)
  default
    total = total - g(i) + h(i, 2)
  end switch
next i
print total'
row index_on_return 'dim a(20)
for i = 1 to 20 : a(i) = i : next i
sub d(n)
  if n = 0 return 0
  return d(n - 1) + a(n)
end sub
for i = 1 to 5
  print d(i * 5)
next i'
row texts 'a$ = "abc"
sub grow(s$, n)
  a$ = a$ + s$
  return len(s$) + n
end sub
sub pick(s$, t$, k)
  if k = 0 return len(t$)
  return pick(t$, s$, k - 1) + len(s$)
end sub
total = 0
for i = 1 to 6
  total = total + grow(a$, i) + pick(a$, "xy", i) + pick("q")
next i
print total, " ", len(a$)
for i = 1 to 6
  if i < 6 total = total + pick("abc", "d", i)
  if i = 6 total = total + pick("abc", i)
next i'
