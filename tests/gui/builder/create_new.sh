# A full create into a new folder, with a project name holding a blank, a
# quote, a dollar sign and a semicolon: the folder in the chosen application
# folder with the bound program, which runs; the menu entry, which
# desktop-file-validate accepts and whose Exec runs the program; the icon
# in the icon folder; the zip archive holding all three. Nothing else
# appears (no file made by a command built from the name).
. "$QOR_SOURCE_DIR/tests/gui/builder/builder.inc"
touch before
"$builder"
echo "status $?"
echo "--- new files:"
find . -newer before ! -path './.run*' ! -path './.config/QtProject.conf' ! -name opened.txt | sort
app="Applications/Game/it's \$x; a"
"$app/it's \$x; a"
entry=.local/share/applications/qor-it_s__x__a.desktop
echo "--- the menu entry:"
cat "$entry"
desktop-file-validate "$entry" && echo "entry valid"
# The Exec line as a desktop runs it: unquoted by the entry's rules.
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/\\\\/\\/g')
eval "set -- $exec_line"
echo "Exec has $# word(s)"
"$1"
cmp -s star.svg "$icons/qor-it_s__x__a.svg" && echo "icon copied"
echo "--- the archive:"
unzip -Z1 "it's \$x; a.zip" | sort
unzip -z "it's \$x; a.zip" | tail -n +2
cat opened.txt
