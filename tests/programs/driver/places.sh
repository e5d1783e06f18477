# The table of places through peek$("place", ...): the XDG folders below
# home unless their variables name absolute folders, the installed files
# beside the interpreter's bin folder (else the configured prefix), and the
# Categories of a menu entry made from an application folder.
cat > places.qor <<'PROGRAM'
restore names
for i = 1 to 11
    read name$
    print name$, ": ", peek$("place", name$)
next i
label names
data "home", "library", "installed-library", "templates", "applications", "menu"
data "icons", "default-icon", "documentation", "installation", "opener"
print "categories: ", peek$("categories", peek$("place", "applications") + "/Game/")
print "categories: ", peek$("categories", "Audio"), " ", peek$("categories", "Stuff")
print peek$("place", "nowhere")
PROGRAM
"$QOR" places.qor 2>&1
echo "status $?"
echo "-- the XDG variables, and the interpreter in a bin folder"
mkdir -p inst/bin
cp "$QOR" inst/bin/qor
XDG_DATA_HOME=/data/ XDG_CONFIG_HOME=/config inst/bin/qor places.qor 2>/dev/null
echo "-- relative XDG variables do not count"
XDG_DATA_HOME=data XDG_CONFIG_HOME=config "$QOR" places.qor 2>/dev/null | sed -n '2p;4p'
