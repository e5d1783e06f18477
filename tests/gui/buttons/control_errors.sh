# Every row is a program of its own: a window "w" with a button "ok", a view
# "v", a static text "st", a colour control "cc" and two image buttons whose
# pictures do not exist, then the statement under test. Unknown identifiers
# and objects of the wrong kind stop the program with the registry's
# messages; "View not found" where no object of that name exists at all.
row() {
    printf '%s\n' 'window open 10,10 to 409,309, "w", "Errors"' \
        'button 10,10 to 59,29, "ok", "OK", "w"' 'view 70,10 to 119,59, "v", "w"' \
        'text 10,70, "st", "Static", "w"' 'colorcontrol 10,100, "cc", "w"' \
        'button image 10,200, "ib", "gone.png", "gone.png", "gone.png", "w"' \
        'checkbox image 60,200, "icb", "gone.png", "gone.png", "gone.png", "gone.png", 1, "w"' \
        "$1" 'print "went on"' > row.qor
    echo "> $1"
    $QOR row.qor 2>&1
    echo "status $?"
}
row 'checkbox 1,1, "x", "X", 1, "nope"'
row 'radiobutton 1,1, "x", "X", 1, "ok"'
row 'textcontrol 1,1 to 50,20, "x", "X", "", "nope"'
row 'slider 1,1 to 50,20, "x", "X", 0, 10, "nope"'
row 'spincontrol 1,1, "x", "X", 0, 10, 1, "nope"'
row 'calendar 1,1, "x", "DDMMYYYY.", "01.01.2000", "nope"'
row 'texturl 1,1, "x", "X", "http://example.org", "nope"'
row 'statusbar 1,1 to 50,30, "x", "X", "Y", "nope"'
row 'colorcontrol 1,1, "x", "nope"'
row 'button image 1,1, "x", "a", "b", "c", "nope"'
row 'checkbox set "nope", 1'
row 'checkbox set "ok", 1'
row 'checkbox set "ib", 1'
row 'checkbox set "icb", 0'
row 'radiobutton set "ok", 1'
row 'textcontrol set "ok", "x"'
row 'textcontrol set "nope", 1'
row 'textcontrol clear "st"'
row 'print textcontrol get$ "ok"'
row 'slider set "ok", 1'
row 'slider label "nope", "a", "b"'
row 'print slider get "cc"'
row 'colorcontrol set "ok", 1, 2, 3'
row 'print colorcontrol get "cc", "alpha"'
row 'print colorcontrol get "nope", "red"'
row 'spincontrol set "ok", 1'
row 'print spincontrol get "nope"'
row 'calendar set "ok", "01.01.2000"'
row 'print calendar get$ "nope"'
row 'texturl color "ok", "label", 1, 2, 3'
row 'statusbar set "ok", "a", "b", 1'
row 'text set "ok", "align-left"'
row 'text set "st", "justify"'
row 'tooltip "nope", "tip"'
row 'tooltip color "nope", 1, 2, 3'
row 'option set "nope", "enabled", 1'
row 'option set "nope", "blink", 1'
row 'option set "v", "enabled", 0'
row 'option set "nope", "auto-resize"'
row 'option set "ok", "shrink"'
row 'option set "st", "label", "x"'
row 'option set "ok", "title", "x"'
row 'option set "nope", "label", "x"'
row 'option color "nope", "bg", 1, 2, 3'
row 'option set "nope", "ResizeTo", 1, 2'
row 'option set "ok", "GrowTo", 1, 2'
# Wrong argument kinds do not compile.
row 'checkbox set 1, 1'
row 'print slider get 1'
