# Under a German locale a GUI program keeps the decimal point and English
# date names once its window is open: Qt takes the user's locale for the
# whole process, and numbers printed to a file must read back the same in
# a text program. The locale is compiled here (the system may have none).
localedef -i de_DE -f UTF-8 "$PWD/de_DE.UTF-8" 2>/dev/null || { echo "no de_DE locale source"; exit 1; }
cat > prog.qor <<'QOR'
window open 100,100 to 300,200, "w", "Locale"
print 1.5, " ", str$(0.25), " ", val("1.5") * 2
open "numbers.txt" for writing as #1
print #1 0.5
close #1
d$ = date$
print instr("SunMonTueWedThuFriSat", mid$(d$, len(d$) - 6, 3)) > 0 and instr("JanFebMarAprMayJunJulAugSepOctNovDec", right$(d$, 3)) > 0
window close "w"
QOR
LOCPATH=$PWD LC_ALL=de_DE.UTF-8 $QOR prog.qor
cat numbers.txt
LOCPATH=$PWD LC_ALL=de_DE.UTF-8 $QOR -execute 'open "numbers.txt" for reading as #1 : input #1 x : print x * 2'
