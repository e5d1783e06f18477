# A GUI module of another build beside the interpreter (here the real one
# with its build identity changed) is refused with a GUI error that names
# it, instead of being loaded and crashing.
mkdir stale
cp "$QOR" stale/qor
python3 - "$(dirname "$QOR")/libqorgui.so" stale/libqorgui.so <<'PATCH'
import re, sys
data = open(sys.argv[1], "rb").read()
# The identity is the one 16-digit hex string between NULs that the
# interpreter binary holds as well.
exe = open(sys.argv[1].rsplit("/", 1)[0] + "/qor", "rb").read()
ids = [m for m in set(re.findall(rb"\0([0-9a-f]{16})\0", data)) if m in exe]
assert len(ids) == 1, ids
open(sys.argv[2], "wb").write(data.replace(ids[0], b"0123456789abcdef"))
PATCH
printf 'print "before"\nwindow open 1,1 to 99,99, "w", "W"\nprint "not reached"\n' > open.qor
stale/qor open.qor > said 2>&1
echo "status $?"
sed 's/(build [0-9a-f]*,/(build B,/' said
