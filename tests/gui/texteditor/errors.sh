# Every row is a program of its own: a window "w" with an editor "ed"
# without scroll bars, a button "ok", then the statement under test. Wrong
# identifiers, wrong kinds, unknown options and scroll-bar queries of an
# editor without that bar stop the program with their messages.
row() {
    printf '%s\n' 'window open 10,10 to 409,309, "w", "Errors"' \
        'textedit 10,10 to 200,200, "ed", 0, "w"' 'button 250,10 to 300,30, "ok", "OK", "w"' \
        "$1" 'print "went on"' 'exit' > row.qor
    echo "> $1"
    $QOR row.qor 2>&1
    echo "status $?"
}
row 'textedit 1,1 to 50,50, "x", 1, "nope"'
row 'textedit add "nope", "text"'
row 'textedit add "ok", "text"'
row 'textedit set "ed", "sideways"'
row 'textedit set "ed", "sideways", 1'
row 'textedit set "ed", "sideways", "x"'
row 'textedit set "ed", "font", "no such font"'
row 'textedit set "ed", "font", "No Such Family, Bold, 12"'
row 'textedit set "ed", "font", "system-fixed"'
row 'textedit color "ed", "color9", "word"'
row 'textedit color "ed", "rainbow", 1, 2, 3'
row 'textedit clear "w"'
row 'print textedit get$ "nope"'
row 'print textedit get "ed", "sideways"'
row 'print textedit get "ed", "vertical-scrollbar"'
row 'print textedit get "ed", "horizontal-scrollbar"'
row 'print textedit get "ed", "line-size", 1'
row 'print textedit get "ed", "seek", "x"'
