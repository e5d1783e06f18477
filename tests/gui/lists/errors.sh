# Every row is a program of its own: a window "w" with a list box "l" of
# the items a and b, a drop box "d", a tree box "t" holding h with s under
# it, and a column box "c" with one column and one row, then the statement
# under test. Missing items, rows and columns stop the program with their
# messages; so do identifiers of the wrong kind and tree sorting.
row() {
    printf '%s\n' 'window open 10,10 to 409,409, "w", "Lists"' \
        'listbox 10,10 to 99,99, "l", 0, "w"' 'listbox add "l", "a"' 'listbox add "l", "b"' \
        'dropbox 110,10 to 199,29, "d", "", "w"' \
        'treebox 10,110 to 99,199, "t", 3, "w"' 'treebox add "t", "h"' 'treebox add "t", "h", "s", 0' \
        'columnbox 110,110 to 299,199, "c", 0, "", "w"' 'columnbox column "c", "A", 1, 90, 10, 50, ""' \
        'columnbox add "c", 1, 1, 16, "x"' "$1" > row.qor
    echo "> $1"
    $QOR row.qor 2>&1
    echo "status $?"
}
row 'listbox 1,1 to 5,5, "x", 0, "nope"'
row 'listbox remove "l", "c"'
row 'listbox remove "l", "A"'
row 'print listbox get$ "l", 3'
row 'print listbox get$ "l", 0'
row 'listbox add "d", "x"'
row 'print listbox count "t"'
row 'dropbox add "l", "x"'
row 'print dropbox get "nope"'
row 'treebox add "l", "x"'
row 'treebox add "t", "nope", "x", 1'
row 'treebox remove "t", "nope"'
row 'treebox remove "t", "h", "nope"'
row 'treebox remove "t", "s", "h"'
row 'treebox expand "t", "nope"'
row 'treebox collapse "t", "nope"'
row 'print treebox get$ "t", 3'
row 'treebox sort "t"'
row 'treebox add "t", "x", 1, 2, 3'
row 'print columnbox count "l"'
row 'columnbox remove "c", 2'
row 'print columnbox get$ "c", 1, 2'
row 'print columnbox get$ "c", 2, 1'
row 'columnbox add "c", 2, 1, 16, "y"'
row 'columnbox color "c", "purple", 1, 2, 3'
row 'columnbox 1,1 to 5,5, "x", 0, "", "nope"'
# What is not an error: positions out of range where nothing is to be done.
row 'listbox remove "l", 3 : listbox select "l", 3 : treebox select "t", 9 : columnbox select "c", 9 : dropbox remove "d", 1 : dropbox select "d", 2 : print "fine ", listbox count "l", (treebox get "t"), columnbox get "c", dropbox get "d"'
