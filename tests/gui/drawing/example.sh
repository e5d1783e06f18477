# The shipped drawing example: the picture is there, read at a few pixels
# (sky, sun, wall, a tree from the bitmap, the canvas, the title's ink), and
# the close box ends it.
cat > drawing.script <<'SCRIPT'
wait sunset
sync
pixel pic 5 100
pixel pic 330 60
pixel pic 80 200
pixel pic 220 197
pixel sunset 110 2
ink pic 18 25 110 50
close pic
SCRIPT
QOR_TEST_SCRIPT=drawing.script $QOR "$QOR_SOURCE_DIR/examples/gui-drawing.qor"
echo "status $?"
