# The shipped menus example: a radio menu item, a submenu item, a tab
# switch, the pop-up menu behind the button, the shortcut of File/Quit. The
# screenshot is the one the README shows.
cat > menus.script <<'SCRIPT'
wait demo
sync
menu demo View Large
menu demo View Colour Blue
items demo View
items demo View Colour
tab tabs 2
press more 20 10
release more 20 10
wait QorPopup
popup Copy
sync
tab tabs 1
sync
report status
grab demo gui-menus.png
key demo ctrl+q
SCRIPT
QOR_TEST_SCRIPT=menus.script $QOR "$QOR_SOURCE_DIR/examples/gui-menus.qor"
echo "status $?"
test -s gui-menus.png && echo "screenshot taken"
