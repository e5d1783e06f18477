# A bound GUI program finds the GUI module beside itself (or where it is
# installed); without one the first GUI statement is a GUI error.
printf 'print "bound"\nwindow open 1,1 to 99,99, "w", "W"\nprint window get "w", "width"\nexit\n' > prog.qor
$QOR -bind app prog.qor 2> /dev/null
mkdir -p alone beside
cp app alone/app
cp app beside/app
cp "$(dirname "$QOR")/libqorgui.so" beside/
if [ ! -f /usr/local/lib/qor/libqorgui.so ]; then
    alone/app 2> error.txt
    echo "status $?"
    cut -c1-60 error.txt
fi
beside/app
echo "status $?"
