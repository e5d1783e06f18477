# Every row is a program of its own: a window "w" with a button "ok", a tab
# view "t" with one page, a split view "s", a stack view "k" and a scroll
# frame "sc" with a horizontal bar only, then the statement under test.
# Wrong identifiers, wrong kinds and bad options stop the program with the
# registry's messages or the option errors; nothing crashes.
row() {
    printf '%s\n' 'window open 10,10 to 409,309, "w", "Errors"' \
        'button 10,10 to 59,29, "ok", "OK", "w"' 'tabview 10,40 to 200,150, "t", "top", "w"' \
        'tabview add "t", "One"' 'splitview 210,40 to 400,150, "s", 0, 0, "w"' \
        'stackview 10,160 to 100,250, "k", 2, "w"' 'view 110,160 to 160,210, "v", "w"' \
        'scrollbar "sc", 2, "v"' \
        "$1" 'print "went on"' > row.qor
    echo "> $1"
    $QOR row.qor 2>&1
    echo "status $?"
}
row 'menu "File", "Open", "", "nope"'
row 'menu set "File", "Open", "sideways", "w"'
row 'submenu set "File", "Sub", "Open", "remove", "w"'
row 'menu set "None", 1, "w"'
row 'submenu "File", "--", "Open", "", "w"'
row 'print popupmenu 1,1, "a|b", "nope"'
row 'tabview 1,1 to 50,50, "x", "left", "w"'
row 'tabview add "ok", "Two"'
row 'tabview set "nope", 1'
row 'tabview remove "t", 1'
row 'print tabview get "s"'
row 'splitview set "s", "Position", 10'
row 'splitview set "s", "Sizes", 10, 10'
row 'print splitview get "s", "Width"'
row 'splitview set "t", "Divider", 10'
row 'stackview 1,1 to 50,50, "x", 1000, "w"'
row 'stackview set "ok", 1'
row 'print stackview get "nope"'
row 'scrollbar "x", 0, "ok"'
row 'scrollbar "x", 1, "nope"'
row 'scrollbar "x", 1, "t1"'
row 'print scrollbar get "sc", "Vertical"'
row 'print scrollbar get "sc", "Sideways"'
row 'scrollbar set "sc", "Horizontal", 10, 20'
row 'scrollbar set "ok", "Horizontal Position", 1'
