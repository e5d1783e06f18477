# "use existing folder" asks for a folder in the application folders. A
# full create into an existing folder (from a template whose second line
# says so): the program goes into that folder beside what it holds, and the
# menu entry takes its categories from the folder above it. A source that does
# not compile is reported with the interpreter's message, an icon file
# that is not there by its path, and neither makes anything.
. "$QOR_SOURCE_DIR/tests/gui/builder/builder.inc"
mkdir -p Applications/Development/Tool
echo "kept" > Applications/Development/Tool/data.txt
printf 'print "unclosed\n' > broken.qor
mkdir -p .config/qorBuilder
printf 'tool\n1;%s\nbroken.qor\nmissing.svg\ntool.zip\n' "$PWD/Applications/Development/Tool" > .config/qorBuilder/tool
cat > builder.script <<SCRIPT
timeout 40
wait create
sync
nowait pick select_projectfolder 2
wait filepanel
type fileNameEdit Development
key fileNameEdit return
sync
report projectfolder
pick select_project 3
report projectfolder
click create
click close
focus svg_icon
key svg_icon ctrl+a
type svg_icon star.svg
click create
click close
focus source
key source ctrl+a
type source hello.qor
click create
close qorBuilder
SCRIPT
# The bind's message names the interpreter and the builder's own temporary folder.
{ QOR_TEST_SCRIPT=builder.script "$builder"; echo "status $?"; } |
    sed -e "s|$(dirname "$QOR")/|BUILD/|" -e 's|/tmp/tmp\.[A-Za-z0-9]*/|TMP/|'
ls -A Applications/Development/Tool
Applications/Development/Tool/tool
entry=.local/share/applications/qor-tool.desktop
grep -E '^(Exec|Categories|Icon)=' "$entry"
desktop-file-validate "$entry" && echo "entry valid"
unzip -Z1 tool.zip | sort
