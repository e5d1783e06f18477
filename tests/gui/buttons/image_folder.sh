# The pictures of an image button are found as draw image finds them: a
# relative path from the program's own folder, whatever the current one.
mkdir elsewhere
cd elsewhere
QOR_TEST_SCRIPT=../pixel.script $QOR ../prog/show.qor
