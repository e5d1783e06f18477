# A GUI error inside a library names the library's file and its line; the
# shell sees status 255. Output printed before the error is kept.
cat > main.qor <<'PROGRAM'
import shapes
print "opening"
window open 10,10 to 200,200, "w", "Main"
panel("w")
print "panel in w"
panel("nowhere")
print "not reached"
PROGRAM
$QOR main.qor
echo "status $?"
