# Calls made while other calls of the same SUB are running: the trace
# switched on and off in the middle of a recursion leaves every result
# right, and errors raised inside a recursion name the right line and list
# the active calls. One small program per row, each printing its exit
# status and its messages, without the closing line.
row() {
    printf '%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor" > "$1.log" 2>&1
    echo "$1: status $?"
    grep -v -e '---[A-Za-z]*: Program ' "$1.log"
}

cat > switching.qor <<'QOR'
sub r(n)
  local x
  x = n * 2
  if n = 3 poke "infolevel", "debug"
  if n = 1 poke "infolevel", "warning"
  if n = 0 return 0
  return r(n - 1) + x
end sub
a = r(6)
b = r(6)
print a, " ", b
QOR
"$QOR" switching.qor 2> /dev/null
echo "switching: status $?"
# Switched on in the innermost call and left on: the outer calls end traced.
sed -e 's/n = 3 poke/n = 0 poke/' -e '/"warning"/d' switching.qor > staying.qor
"$QOR" staying.qor 2> /dev/null
echo "staying: status $?"

row wrong_kind_deep 'sub f(a)
  if a > 0 return f(a - 1)
  return f("x")
end sub
print f(3)'
row too_many_deep 'sub f(a)
  if a > 0 return f(a - 1)
  return f(1, 2)
end sub
print f(3)'
row index_deep 'dim q(3)
sub f(a)
  if a < 5 return f(a + 1)
  q(a) = 1
end sub
print f(0)'
row execute_deep 'sub f(a$)
  if len(a$) < 3 return f(a$ + "x")
  return execute("f", 1)
end sub
print f("")'
