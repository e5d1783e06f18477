# The shipped controls example: a greeting with the typed name, the values
# of the spin control and the calendar, the messages of a check box, a radio
# button and the slider (which also moves the status bar), and the close
# box. The screenshot is the one the README shows.
cat > controls.script <<'SCRIPT'
wait hello
sync
click hello
focus name
type name Ada
key name return
sync
click hello
click sound
click large
focus copies
key copies up
click show
focus volume
key volume pgup
sync
report progress
grab demo controls.png
close demo
SCRIPT
QOR_TEST_SCRIPT=controls.script $QOR "$QOR_SOURCE_DIR/examples/gui-controls.qor"
echo "status $?"
test -s controls.png && echo "screenshot taken"
