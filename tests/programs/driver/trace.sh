# The debug trace lines of creating and executing commands: the kind's
# display name, the name the command refers to, and the stack from the top
# ("t[") down to the root ("]b"), five entries at most and ";+N" for the rest.
cat >trace.qor <<'QOR'
a$ = "abc"
b = 1+(2+(3+(4+(5+(6+a)))))
b$ = a$
QOR
"$QOR" -infolevel debug trace.qor 2>err.txt
echo "status $?"
grep -E '^---Debug[^:]*: (creating|executing) ' err.txt
rm -f err.txt
