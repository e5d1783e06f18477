# The fields: a confirmed project name fills "zipname", an entry of the icon
# list is a file of the icon folder; a template is saved in its five lines,
# the form is cleared with Program/New and the template loads back from the
# list. A second run lists the template and deletes it through the file
# panel. The template folder is made at the start; the close box ends the
# builder.
. "$QOR_SOURCE_DIR/tests/gui/builder/builder.inc"
mkdir -p "$icons"
cp star.svg "$icons/star.svg"
"$builder"
echo "status $?"
echo "--- the template:"
cat ".config/qorBuilder/Demo App"
cat > delete.script <<'SCRIPT'
wait create
sync
report select_project
nowait menu qorBuilder Templates "Delete Template"
wait filepanel
type fileNameEdit "Demo App"
key fileNameEdit return
sync
report select_project
close qorBuilder
SCRIPT
QOR_TEST_SCRIPT=delete.script "$builder"
echo "status $?"
echo "template folder: [$(ls -A .config/qorBuilder)]"
