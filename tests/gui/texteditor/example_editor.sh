# The shipped editor example: a program is opened, a line typed with a
# keyword completed, the text saved and the file read back; a file that is
# not there is reported in the status line. The screenshot is the one the
# README shows.
printf 'print "hello"\nfor i = 1 to 3\n  print i\nnext i\n' > demo.qor
cat > editor.script <<'SCRIPT'
wait code
sync
focus file
type file missing.qor
click open
report status
key file ctrl+a
type file demo.qor
click open
report status
focus code
key code ctrl+end
key code return
type code whi
type code "le (i < 10) rem a loop"
report code
sync
grab editor editor.png
click save
report status
close editor
SCRIPT
QOR_TEST_SCRIPT=editor.script $QOR "$QOR_SOURCE_DIR/examples/gui-editor.qor"
echo "status $?"
cat demo.qor
test -s editor.png && echo "screenshot taken"
