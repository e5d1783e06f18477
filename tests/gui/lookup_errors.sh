# Every row is a program of its own: a window "w" with a button "ok" and a
# view "v", then the statement under test. Unknown identifiers and objects
# of the wrong kind stop the program with the registry's messages.
row() {
    printf '%s\n' 'window open 10,10 to 209,209, "w", "Lookups"' \
        'button 10,10 to 59,29, "ok", "OK", "w"' 'view 70,10 to 119,59, "v", "w"' "$1" > row.qor
    echo "> $1"
    $QOR row.qor 2>&1
    echo "status $?"
}
row 'view 1,1 to 5,5, "x", "nope"'
row 'view 1,1 to 5,5, "x", "ok"'
row 'boxview 1,1 to 50,50, "x", "Box", 1, "nope"'
row 'window close "nope"'
row 'layout "all", "nope"'
row 'window set "nope", "title", "new"'
row 'window set "nope", "activate"'
row 'window set "nope", "ResizeTo", 10, 10'
row 'print window get "nope", "width"'
row 'print window get "nope", "exists", window get "ok", "exists", window get "v", "exists"'
row 'print view get "nope", "width"'
row 'print view get "nope", "exists", view get "ok", "exists", view get "v", "exists"'
row 'print view get "v", "size"'
row 'view remove "w"'
row 'view remove "ok"'
row 'view dropzone "ok"'
row 'shortcut "nope", "s", "save"'
row 'shortcut "w", "", "save"'
row 'draw set "bgcolor", 1, 2, 3, "nope"'
row 'draw set "pencolor", 1, 2, 3, "v"'
row 'window set "w", "shape", "round"'
row 'window set "w", "spin"'
row 'window set "w", "GrowTo", 1, 2'
row 'mouse set "blink"'
row 'print mouse message$ "ok"'
row 'print keyboard message$ "nope"'
row 'print ismousein "nope"'
# Only what the program's statements created is found (the box of a box
# view is), never one of Qt's own inner widgets, which have no names or
# names of their own.
row 'boxview 130,10 to 190,90, "bx", "Box", 1, "w": print view get "bbox", "exists", view get "", "exists", view get "bx", "exists"'
row 'print view get "", "width"'
# A long identifier is named in full (shown here by its length).
long=$(printf 'x%.0s' $(seq 3000))
row "window close \"$long\"" | sed "s/$long/<3000 x>/"
