# Text programs never load Qt and need no display; the first GUI statement
# without a usable display is a GUI error (status 255), never a hang or a
# crash. Window count, translate$ and message send need no display either.
unset QT_QPA_PLATFORM
$QOR -execute 'print "text: ", window count, " ", translate$("a:b"), " ", val(system$("grep -c libQt6 /proc/$PPID/maps || true"))'
echo "status $?"
printf 'print "first"\nm$ = message$\nprint "not reached"\n' > poll.qor
$QOR poll.qor
echo "status $?"
printf 'print "before"\nprint peek("desktopwidth")\n' > peek.qor
$QOR peek.qor
echo "status $?"
printf 'window open 1,1 to 99,99, "w", "W"\n' > open.qor
DISPLAY=:97 XAUTHORITY=/nonexistent $QOR open.qor
echo "status $?"
QT_QPA_PLATFORM=no-such-platform $QOR open.qor 2>&1 | head -1 | cut -c1-62
QT_QPA_PLATFORM=offscreen $QOR -execute 'window open 1,1 to 99,99, "w", "W": print "gui: ", val(system$("grep -c libQt6 /proc/$PPID/maps || true")) > 0: exit'
echo "status $?"
QT_QPA_PLATFORM=offscreen $QOR -execute 'window open 1,1 to 99,99, "w", "W": exit 7'
echo "status $?"
