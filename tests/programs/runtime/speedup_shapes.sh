# The code generator and the speed-ups that recognise what it emits agree:
# with QOR_SPEEDUPS=check every FOR step, SUB entry and SUB exit the
# generator marks must be what its recogniser expects (else an error, and
# the program does not run), and the stretches below must run as fused code
# (listed on standard error at the end), in FOR loops of both directions,
# SUBs taking numbers, strings and arrays, RETURN inside and at the end.
# The element reads and writes the element fast path takes (a plain
# subscript, maybe plus or minus a number; a plain value) are listed too.
cat >shapes.qor <<'QOR'
dim a(100)
for i = 1 to 100
  a(i) = i * i
next i
total = 0
for i = 100 to 1 step -1
  total = total + a(i) / 2
next i
print total
sub sq(x)
  return x * x
end sub
sub greet$(n$, k)
  if k > 1 return n$ + "!"
  return n$
end sub
sub fill(b(), n)
  local j
  for j = 1 to n : b(j) = j : next j
end sub
s = 0
for i = 1 to 50 : s = s + sq(i) : next i
print s, " ", greet$("hi", 2), " ", greet$("ho", 1)
dim c(10)
fill(c(), 10)
print c(10)
k = 0
while k < 1000
  k = k + 3
wend
print k
dim d(10)
for i = 2 to 10 : d(i) = d(i - 1) : d(i + 0) = 7 : next i
print d(10) + d(5 + 1), " ", d(k - 995)
QOR
QOR_SPEEDUPS=check "$QOR" shapes.qor 2>err.txt
echo "status $?"
cat err.txt
