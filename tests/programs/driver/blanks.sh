# Only a first word of options is split at its blanks (as a "#!" line passes
# them): a program's file name with blanks, as a desktop passes it, and the
# first argument of a bound program are taken as they are.
mkdir "my programs"
printf 'while peek("arguments") > 0\n  print "[", peek$("argument"), "]"\nwend\n' > "my programs/list args.qor"
"$QOR" "my programs/list args.qor" "two words" three
echo "status $?"
"$QOR" "-infolevel warning" "my programs/list args.qor" four
echo "status $?"
"$QOR" -bind app "my programs/list args.qor" 2> /dev/null
./app "five six" seven
echo "bound status $?"
