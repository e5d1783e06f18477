# What only some programs need is set up when it is first needed. A program
# runs where it was compiled unless it may use the GUI (a GUI statement or
# function, or COMPILE, whose text could hold one): then it runs on a thread
# of its own and the main thread is kept free for the GUI. The curses
# library is loaded with the first full-screen statement.
threads='print "threads: ", val(mid$(system$("grep Threads: /proc/$PPID/status"), 9))'
mapped() {  # mapped LIBRARY: a statement printing whether qor has it loaded
    printf 'print "%s: ", val(system$("grep -c %s /proc/$PPID/maps || true")) > 0' "$1" "$1"
}

printf '%s\n%s\n' "$threads" "$(mapped libncurses)" > text.qor
printf '== text\n'
$QOR text.qor
echo "status $?"

# The GUI statement after END never runs; the program still gets a thread.
printf '%s\nend\nwindow open 1,1 to 99,99, "w", "W"\n' "$threads" > gui_able.qor
printf '== with a GUI statement\n'
$QOR gui_able.qor
echo "status $?"

printf '== with COMPILE\n'
$QOR -execute 'compile "print 1": '"$threads"
echo "status $?"

# The window is opened by compiled code only.
cat > compiled.qor <<'QOR'
compile "sub opener() : window open 1,1 to 99,99, \"w\", \"W\" : print \"windows: \", window count : end sub"
print "before"
execute("opener")
exit 3
QOR
printf '== a window opened by compiled code\n'
QT_QPA_PLATFORM=offscreen $QOR compiled.qor
echo "status $?"

# Signals of ON INTERRUPT reach a program that runs on its own thread.
cat > interrupted.qor <<'QOR'
on interrupt break
print "started"
open "ready" for writing as #1
close #1
wait 30
end
window open 1,1 to 99,99, "w", "W"
QOR
printf '== interrupted\n'
$QOR interrupted.qor > out.txt 2> err.txt &
pid=$!
n=0
while [ ! -e ready ] && [ $n -lt 1000 ]; do sleep 0.02; n=$((n + 1)); done
kill -INT $pid
wait $pid
echo "status $?"
cat out.txt err.txt

# The full-screen terminal (written into a file here) loads curses.
{ printf 'clear screen\nopen "loaded" for writing as #1\n'
  mapped libncurses | sed 's/^print /print #1 /'
  printf '\nclose #1\nexit\n'; } > screen.qor
printf '== clear screen\n'
TERM=xterm $QOR screen.qor > screen.txt < /dev/null
echo "status $?"
cat loaded
rm -f out.txt err.txt ready loaded screen.txt
