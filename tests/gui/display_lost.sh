# The display server going away while a program runs ends it with a GUI
# error that says so (status 255), not with a silent status 1.
unset QT_QPA_PLATFORM
printf 'window open 10,10 to 200,200, "w", "W"\nprint "window is open"\nopen #1, "opened", "w": close #1\ndo\n  m$ = message$\nloop\n' > lost.qor
exec 4>displayfd
Xvfb -displayfd 4 -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
exec 4>&-
for i in $(seq 100); do [ -s displayfd ] && break; sleep 0.1; done
DISPLAY=":$(cat displayfd)" $QOR lost.qor &
program=$!
for i in $(seq 100); do [ -e opened ] && break; sleep 0.1; done
kill $server
wait $program
echo "status $?"
