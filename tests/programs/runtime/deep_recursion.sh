# Recursion far beyond any sensible depth ends with a clear error and
# status 1 instead of exhausting the interpreter; 200000 levels (what Lua
# allows a small function) work, with numbers, strings and locals. The
# limit follows the machine's memory, 1000000 levels on any machine with
# 16 GB or more. The dump of active calls after the error lists the
# innermost and the outermost calls and counts the ones between.
cat > deep.qor <<'QOR'
sub down(n)
  if n = 0 return 0
  return down(n - 1) + 1
end sub
sub text$(n, s$)
  local a, c$
  a = n : c$ = s$ + "x"
  if n = 0 return ""
  return text$(n - 1, s$) + mid$(c$, 4, 1)
end sub
print "depth 1000: ", down(1000)
print "depth 200000: ", down(200000)
print "text depth 200000: ", len(text$(200000, "abc"))
print down(1000001)
print "not reached"
QOR
"$QOR" deep.qor > out.txt 2> err.txt
echo "status $?"
cat out.txt
head -n 1 err.txt
echo "$(wc -l < err.txt) lines of messages"
grep -c '^---Dump: sub down() called in deep.qor,3$' err.txt
grep -c '^---Dump: sub down() called in deep.qor,14$' err.txt
grep -v 'called in' err.txt | tail -n 2

# A GOSUB that never returns fills the value stack with return addresses:
# the run ends with an error long before memory runs out.
cat > runaway.qor <<'QOR'
print "start"
label again
gosub again
QOR
"$QOR" runaway.qor > out.txt 2> err.txt
echo "status $?"
cat out.txt err.txt
