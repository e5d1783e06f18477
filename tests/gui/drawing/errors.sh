# Every row is a program of its own: a window "w" with a view "v", a canvas
# "c" and a 10 by 10 bitmap "b", then the statement under test. Targets of
# the wrong kind, unknown keywords and reads outside a bitmap stop the
# program; bad numbers do not.
row() {
    printf '%s\n' 'window open 10,10 to 209,209, "w", "Drawing errors"' 'view 70,10 to 119,59, "v", "w"' \
        'canvas 130,10 to 179,59, "c", "w"' 'bitmap 10, 10, "b"' "$1" 'print "went on"' > row.qor
    echo "> $1"
    $QOR row.qor 2>&1
    echo "status $?"
}
row 'draw rect 1,1 to 5,5, "nope"'
row 'draw text 1,10, "x", "nope"'
row 'draw dot 1,1, "nope"'
row 'draw line 1,1 to 5,5, "nope"'
row 'draw circle 5,5, 3, "nope"'
row 'draw ellipse 5,5, 3, 2, "nope"'
row 'draw curve 1,1, 2,2, 3,3, 4,4, "nope"'
row 'draw set "system-plain", "nope"'
row 'draw set "HighColor", "Panel-Text-Color", "nope"'
row 'draw set "HighColor", 1, 2, 3, "nope"'
row 'draw flush "nope"'
row 'draw flush "c"'
row 'draw flush "b"'
row 'print draw get "Text-Width", "x", "nope"'
row 'print draw get "Text-Width", "x", "b"'
row 'print draw get "Max-Text-Height", "nope"'
row 'draw set "HighColor", "Sky-Blue-Color", "v"'
row 'draw set "Colour", "Panel-Text-Color", "v"'
row 'draw set "PenColor", 1, 2, 3, "b"'
row 'bitmap get 0,0 to 10,9, "x", "b"'
row 'bitmap get 0,0 to 9,10, "x", "b"'
row 'bitmap get -1,0 to 5,5, "x", "b"'
row 'bitmap get 0,0 to 50,50, "x", "c"'
row 'bitmap get 0,0 to 5,5, "x", "nope"'
row 'bitmap get 0,0 to 5,5, "x", "v"'
row 'bitmap get "x", "Thumbnail", "/"'
row 'draw bitmap 0,0, "b", "blend", "v"'
row 'draw bitmap 0,0 to 5,5, "b", "", "v"'
row 'draw bitmap 0,0, "nope", "copy", "v"'
row 'draw bitmap 0,0, "v", "copy", "v"'
row 'draw bitmap 0,0, "b", "copy", "nope"'
row 'bitmap remove "nope"'
row 'bitmap remove "b" : bitmap remove "b"'
row 'bitmap remove "b" : draw rect 0,0 to 1,1, "b"'
row 'print bitmap save "b", "x.png", "gif"'
row 'print bitmap save "nope", "x.png", "png"'
row 'print bitmap save "c", "x.png", "png"'
row 'saved = bitmap save "b", "x.png", "png" : print draw image 0,0, "x.png", "nope"'
row 'canvas 0,0 to 9,9, "c2", "nope"'
row 'canvas 0,0 to 9,9, "c2", "c"'
row 'view remove "c"'
# Bad numbers: a bitmap too large or without pixels is an error ...
row 'bitmap 100000, 100000, "big"'
row 'bitmap 0, 10, "none"'
row 'bitmap -5, 10, "none"'
row 'bitmap 1e300*1e300, 10, "none"'
row 'bitmap sqrt(-1), 10, "none"'
row 'canvas 0,0 to 99999,99999, "huge", "w"'
# ... figures with huge, infinite or undefined coordinates draw what fits.
row 'draw rect -1e300,-1e300 to 1e300,1e300, "v" : draw line 0,0 to 1e300*1e300,-1e300*1e300, "b" : draw circle 5,5, 1e308, "c"'
row 'draw dot sqrt(-1),5, "v" : draw ellipse 5,5, sqrt(-1), -3, "b" : draw curve 0,0, 1e300,0, 0,1e300*1e300, 5,5, "c"'
row 'draw text 1e300,-1e300, "far", "v" : draw text 1e300*1e300,5, "far", "b" : draw set "alpha", sqrt(-1)'
row 'draw bitmap -1e300,1e300, "b", "copy", "v" : draw bitmap 1e300*1e300,0 to 0,1e300*1e300, "b", "alpha", "c"'
row 'print draw image sqrt(-1),0 to 1e300,1e300*1e300, "x.png", "v"'
row 'screenshot 0,0 to -5,-5, "shot"'
row 'bitmap get 1e300,0 to 1,1, "x", "b"'
