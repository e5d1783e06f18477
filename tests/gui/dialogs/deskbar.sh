# The desktop panel's keys on a real X server, whose work area (what a
# window manager publishes as _NET_WORKAREA) leaves a strip along one edge
# of the 1024 x 768 screen: position, expanded, width, height, x and y.
unset QT_QPA_PLATFORM
exec 4>displayfd
Xvfb -displayfd 4 -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
exec 4>&-
for i in $(seq 100); do [ -s displayfd ] && break; sleep 0.1; done
export DISPLAY=":$(cat displayfd)"
printf '%s\n' 'print peek("desktopwidth"), " x ", peek("desktopheight"), ":";' \
    'print " ", peek("deskbarposition"), " ", peek("deskbarexpanded"), " ", peek("deskbarwidth");' \
    'print " ", peek("deskbarheight"), " ", peek("deskbar-x"), " ", peek("deskbar-y")' > panel.qor
echo "no panel: $($QOR panel.qor)"
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WORKAREA
for area in 0,0,1024,738 0,40,1024,728 0,0,990,768 50,0,974,768; do
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area"
    echo "work area $area: $($QOR panel.qor)"
done
kill $server
