# Recursion far beyond any sensible depth ends with a clear error and
# status 1 instead of exhausting the interpreter; shallower recursion works.
# The dump of active calls after the error lists the innermost and the
# outermost calls and counts the ones between.
cat > deep.qor <<'QOR'
sub down(n)
  if n = 0 return 0
  return down(n - 1) + 1
end sub
print "depth 1000: ", down(1000)
print "depth 40000: ", down(40000)
print down(100000)
print "not reached"
QOR
"$QOR" deep.qor > out.txt 2> err.txt
echo "status $?"
cat out.txt
head -n 1 err.txt
echo "$(wc -l < err.txt) lines of messages"
grep -c '^---Dump: sub down() called in deep.qor,3$' err.txt
grep -c '^---Dump: sub down() called in deep.qor,7$' err.txt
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
