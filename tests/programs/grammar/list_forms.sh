# The list controls' statements and functions: every form compiles, a
# number where a text belongs (or the reverse) is a parse error, and the
# commands of the queries show where their arguments end.
cat > forms.qor <<'QOR'
listbox 1,2 to 3,4, "l", 1, "w"
listbox 1,2, 3,4, "l", 1, "w"
listbox clear "l"
listbox add "l", "a"
listbox add "l", 2, "b"
listbox remove "l", "a"
listbox remove "l", 1
listbox select "l", 1
listbox sort "l"
dropbox 1,2 to 3,4, "d", "Label", "w"
dropbox add "d", "a"
dropbox clear "d"
dropbox remove "d", 1
dropbox select "d", 1
treebox 1,2 to 3,4, "t", 1, "w"
treebox add "t", "a"
treebox add "t", "a", "b", 1
treebox add "t", "a", 1, 2, 3
treebox add "t", "a", 1
treebox clear "t"
treebox remove "t", "a"
treebox remove "t", 1
treebox remove "t", "a", "b"
treebox select "t", 1
treebox expand "t", "a"
treebox collapse "t", "a"
treebox sort "t"
columnbox 1,2 to 3,4, "c", 1, "movable", "w"
columnbox add "c", 1, 2, 3, "x"
columnbox column "c", "Title", 1, 2, 3, 4, "align-right"
columnbox clear "c"
columnbox remove "c", 1
columnbox select "c", 1
columnbox color "c", "text", 1, 2, 3
a$ = columnbox get$ "c", 1, 2
a$ = listbox get$ "l", 1
a$ = treebox get$ "t", 1
a$ = dropbox get$ "d", 1
n = columnbox count "c" + listbox count "l" + treebox count "t" + dropbox count "d"
n = listbox get "l" + dropbox get "d" + treebox get "t" + columnbox get "c"
n = treebox get "t", "a", 1
QOR
"$QOR" -check forms.qor
echo "status $?"

for wrong in 'listbox add "l", 1, 2' 'listbox select "l", "x"' 'dropbox add "d", 1' 'treebox add "t", 1' \
             'columnbox add "c", "1", 2, 3, "x"' 'a$ = columnbox get$ "c", "a", 1' 'n = listbox count 1'; do
    printf '%s\n' "$wrong" > wrong.qor
    echo "> $wrong"
    "$QOR" -check wrong.qor 2>&1 | grep -i error
done

. "$TESTS/command_shapes.sh"
# A query ending in a text ends before "+"; one ending in a number takes
# arithmetic into it and ends before a comparison.
shape 'n = listbox count "l" + 1'
shape 'a$ = listbox get$ "l", n + 1'
shape 'n = listbox get$ "l", 1 = "a"'
shape 'n = treebox get "t", "a", n * 2 > 3'
# A "," after the short tree query continues into the long one.
shape 'n = treebox get "t"'
shape 'n = treebox get "t", "a", 1'
shape 'print (treebox get "t"), "a"'
