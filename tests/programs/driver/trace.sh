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
# GUI kinds are shown by their handler's name (TEXT, DOT, LINE and CIRCLE
# by theirs); the statements are only compiled here, so no GUI starts.
cat >gui.qor <<'QOR'
if 0 then
  button 1,1 to 2,2, "b", "B", "v" : draw dot 1,1, "v" : draw text 1,1, "x", "v"
  text 1,1, "t", "T", "v" : statusbar 1,1 to 2,2, "s", "a", "b", "v"
endif
QOR
"$QOR" -infolevel debug gui.qor 2>err.txt
echo "status $?"
grep -E "^---Debug[^:]*: creating '[a-zA-Z0-9]+' " err.txt | grep -v -E "'(PUSH[A-Z]*|DECIDE|GOTO|LABEL|END)'"
rm -f err.txt
