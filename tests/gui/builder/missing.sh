# Each missing field has its own information message, in the order project,
# folder, source, icon, zip name; a project name with a slash is refused.
# In "Mark" mode (Settings/Only bind Source) only project and source count,
# and create binds the source into the home folder and opens that. The
# About window opens and closes, the documentation opens with xdg-open,
# and Program/Quit ends the builder. A source that does not compile is
# reported there too, though a file of that name is left from before.
. "$QOR_SOURCE_DIR/tests/gui/builder/builder.inc"
printf 'print "unclosed\n' > broken.qor
echo "left from before" > "bound app"
{ "$builder"; echo "status $?"; } | sed -e "s|$(dirname "$QOR")/|BUILD/|"
"./bound app"
cat opened.txt
