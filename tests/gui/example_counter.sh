# The shipped example: clicks are counted, the close box ends it.
cat > counter.script <<'SCRIPT'
wait more
sync
click more
click more 2
close counter
SCRIPT
QOR_TEST_SCRIPT=counter.script $QOR "$QOR_SOURCE_DIR/examples/gui-counter.qor"
echo "status $?"
