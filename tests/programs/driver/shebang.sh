# Programs run as scripts through "#!/usr/bin/env qor", with qor found on
# the PATH: arguments reach the program, its exit status is the script's,
# and a library beside the script is found from any current directory.
mkdir -p bin tools elsewhere
ln -s "$QOR" bin/qor
PATH="$PWD/bin:$PATH"
cat > tools/greet <<'PROGRAM'
#!/usr/bin/env qor
import helpers
print greeting$(peek$("argument")), " (", peek("arguments"), " left)"
exit 7
PROGRAM
printf 'export sub greeting$(n$)\n  return "Hello " + n$\nend sub\n' > tools/helpers.qor
chmod +x tools/greet
tools/greet Ann Bob
echo "status $?"
cd elsewhere && ../tools/greet "two words"; echo "status $?"; cd ..

echo "-- options on the #! line arrive as one word and are split"
printf '#!%s -infolevel note\nprint "noted"\n' "$PWD/bin/qor" > noted
chmod +x noted
./noted 2>&1 | grep -e "calling parser" -e "^noted"
