# The shipped example: a note opened with the file panel is shown in the
# editor, the copy is confirmed in the alert (whose picture is taken) and the
# text is printed into a PDF file chosen with the save panel. The buttons
# are pressed with Space: each opens a dialog that the program waits in.
printf 'Milk\nEggs — six\nBread\nGrüße\n' > list.txt
cat > notes.script <<'SCRIPT'
wait open
sync
key open space
wait filepanel
type fileNameEdit list.txt
key fileNameEdit return
sync
report notes
key copy space
wait alert-button2
report alert-button2
grab alert alert.png
key alert-button2 space
sync
key print space
wait filepanel
key fileNameEdit ctrl+a
type fileNameEdit out.pdf
key fileNameEdit return
sync
close notes
SCRIPT
QOR_TEST_SCRIPT=notes.script $QOR "$QOR_SOURCE_DIR/examples/gui-notes.qor"
echo "status $?"
pdfinfo out.pdf | grep '^Pages:'
pdftotext -enc UTF-8 out.pdf - | grep -x -e 'Eggs — six' -e 'Grüße'
[ -s alert.png ] && echo "alert grabbed"
grep -c '' .qor-notes-page
