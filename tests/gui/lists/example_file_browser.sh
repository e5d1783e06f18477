# The shipped file browser on a small tree of folders. Folder and file names
# reach the shell only as quoted words: the folder named like a command
# substitution runs nothing. Picking a filter narrows the files; a double
# click prints the file's path and ends the browser; the close box ends it
# with status 1.
mkdir -p 'tree/docs' 'tree/src/lib' 'tree/$(touch pwned)'
touch tree/notes.txt tree/docs/guide.md tree/docs/todo.txt tree/src/main.qor tree/src/readme.txt \
    tree/src/lib/util.qor "tree/\$(touch pwned)/it's here.txt" tree/.hidden
browse() {
    QOR_TEST_SCRIPT=browse.script $QOR "$QOR_SOURCE_DIR/examples/file-browser.qor" tree
    echo "status $?"
}

echo "== src, programs only"
cat > browse.script <<'SCRIPT'
wait files
sync
# Shown: tree, $(touch pwned), docs, src
clickitem folders 4
pick filter 3
doubleclickitem files 1
SCRIPT
browse

echo "== the folder with the odd name"
cat > browse.script <<'SCRIPT'
wait files
sync
clickitem folders 2
doubleclickitem files 1
SCRIPT
browse

echo "== the close box"
cat > browse.script <<'SCRIPT'
wait files
sync
close browser
SCRIPT
browse
ls pwned 2>/dev/null || echo "no command ran"
