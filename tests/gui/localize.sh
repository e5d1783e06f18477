# Localisation: translate$ works with or without LOCALIZE and without a
# display; with LOCALIZE window titles and box labels are translated. A
# missing or malformed language file is a warning, and the program goes on
# untranslated (nothing of a malformed file is kept); LOCALIZE alone loads the
# program's own file for the user's language when there is one.
cat > texts.qor <<'PROGRAM'
print "[", translate$("Open"), "]"
localize "de.lang"
print "[", translate$("Open"), "] [", translate$("a::Box:Open:"), "] [", translate$(":::"), "] [", translate$("with \"quotes\""), "]"
PROGRAM
env -u QT_QPA_PLATFORM $QOR texts.qor
echo "status $?"
cat > labels.qor <<'PROGRAM'
localize "de.lang"
window open 10,10 to 209,109, "w", "Open"
boxview 10,10 to 100,80, "b", "Box", 1, "w"
repeat
until instr(message$, "_QuitRequested")
window set "w", "Title", "Open"
print window count
PROGRAM
printf 'wait b\nsync\nreport w\nreport bbox\nclose w\n' > labels.script
QOR_TEST_SCRIPT=labels.script $QOR labels.qor | cut -d' ' -f1-7
echo 'localize "missing.lang"' > missing.qor
env -u QT_QPA_PLATFORM $QOR missing.qor
echo "status $?"
printf 'print "before"\nlocalize "broken.lang"\nprint "after: ", translate$("fine")\n' > broken.qor
$QOR broken.qor
echo "status $?"
mkdir folder.lang
printf 'localize "folder.lang"\nprint "loaded"\n' > folder.qor
env -u QT_QPA_PLATFORM $QOR folder.qor
echo "status $?"
cp de.lang own.de.lang
printf 'localize\nprint translate$("Open")\n' > own.qor
LC_ALL=de_DE.UTF-8 $QOR own.qor
LC_ALL= LANG=fr_FR.UTF-8 $QOR own.qor
