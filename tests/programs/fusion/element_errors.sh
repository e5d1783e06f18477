# An element out of range, or at a NaN subscript, in each form fused code
# reads and writes it in (one subscript a variable, a variable plus or
# minus a constant, computed; two subscripts variables or computed; the
# value a constant, a variable, computed), once the loop runs as one: the
# error names the access's line and subscript, after what the passes
# before it printed. One small program per row, each printing its output,
# messages and status.
row() {
    printf 'dim a(10)\nnan = sqrt(-1)\n%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor" 2>&1
    echo "$1: status $?"
}
row read_variable 'for i = 1 to 20
  s = s + a(i)
next i'
row read_plus 'for i = 1 to 20
  s = s + a(i + 1)
  if i = 8 print "i is 8"
next i'
row read_minus 'for i = 8 to 0 step -1
  s = s + a(i - 2)
next i
print "not reached"'
row read_computed 'for i = 1 to 20
  s = s + a(i * 2)
next i'
row read_nan 'for i = 1 to 10
  j = i
  if i = 5 j = nan
  s = s + a(j)
next i'
row write_constant 'for i = 1 to 20
  a(i) = 7
next i'
row write_variable 'for i = 1 to 20
  a(i) = i
next i'
row write_plus 'for i = 1 to 20
  a(i + 1) = s
next i'
row write_computed 'for i = 1 to 20
  a(i * 3) = i * 3
next i'
row write_nan 'for i = 1 to 10
  j = i
  if i = 5 j = nan
  a(j - 1) = 1
next i'
row fractional 'for i = 0 to 10
  a(i) = i
next i
for i = 0 to 11
  s = s + a(i - 0.5) + a(i + 0.9)
  if i = 10 print s
next i'
row read_two_first 'dim m(4, 5)
for i = 1 to 9
  for j = 1 to 5 : s = s + m(i, j) : next j
next i'
row read_two_last 'dim m(4, 5)
for i = 1 to 4
  for j = 1 to 9 : s = s + m(i, j) : next j
next i'
row read_two_computed 'dim m(4, 5)
for i = 1 to 4
  for j = 1 to 9 : s = s + m(i - 1, j + 0.5) : next j
next i'
row read_two_nan 'dim m(4, 5)
for i = 1 to 4
  j = i
  if i = 4 j = nan
  s = s + m(i, j)
next i'
row write_two 'dim m(4, 5)
for i = 1 to 4
  for j = 1 to 9 : m(i, j) = i * j : next j
next i'
row write_two_computed 'dim m(4, 5)
for i = 9 to 1 step -1
  for j = 1 to 5 : m(i / 2, j) = m(j - 1, i / 2) + i * j : next j
next i
for i = 0 to 4 : for j = 0 to 5 : print m(i, j), " "; : next j : next i
print
m(2 + 3, 0) = 1'
