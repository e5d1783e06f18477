#!/bin/sh
# Checks of the Debian package: cpack builds it from the build folder, its
# file list holds the interpreter, the module, the manual page, the MIME and
# desktop files, the builder and the syntax files, its dependencies name Qt 6, curses
# and the C++ run-time, and the unpacked tree runs a text and a GUI program.
#   check_package.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/qor_*.deb) || exit 1
dpkg-deb -c "$deb" | awk '{print $6}' > "$work/files"
for file in ./usr/bin/qor ./usr/bin/qorBuilder ./usr/share/qor/qorBuilder.qor \
            ./usr/share/applications/qorBuilder.desktop ./usr/lib/qor/libqorgui.so ./usr/share/man/man1/qor.1.gz \
            ./usr/share/mime/packages/qor.xml ./usr/share/applications/qor.desktop \
            ./usr/share/doc/qor/examples/hello.qor \
            ./usr/share/gtksourceview-4/language-specs/qor.lang \
            ./usr/share/org.kde.syntax-highlighting/syntax/qor.xml; do
    grep -qx "$file" "$work/files" || fail "not in the package: $file"
done
case $(dpkg-deb -f "$deb" Recommends) in *zip*xdg-utils*) ;; *) fail "the builder's helpers are not recommended" ;; esac
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libncurses libstdc++6 libc6; do
    case $depends in *"$package"*) ;; *) fail "no dependency on $package: $depends" ;; esac
done

dpkg-deb -x "$deb" "$work/root"
out=$("$work/root/usr/bin/qor" -execute 'print "unpacked"' 2>&1)
[ "$out" = unpacked ] || fail "the unpacked qor: $out"
# The builder is bound onto the packaged (stripped) qor, and nothing
# stripped it afterwards, which would have cut its program off.
size=$(wc -c < "$work/root/usr/bin/qor")
cmp -s -n "$size" "$work/root/usr/bin/qor" "$work/root/usr/bin/qorBuilder" || fail "qorBuilder is not the packaged qor"
[ "$(tail -c 29 "$work/root/usr/bin/qorBuilder")" = "rem __DaXoLiN_MaGiC_CoOkIe__" ] || fail "the packaged qorBuilder carries no program"
mkdir -m 700 "$work/run"
printf 'window open 10,10 to 200,100, "w", "Packaged"\nwindow close "w"\nprint "window shown"\n' > "$work/window.qor"
out=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" "$work/root/usr/bin/qor" "$work/window.qor" 2>&1)
[ "$out" = "window shown" ] || fail "GUI from the unpacked package: $out"

echo "$failures failed"
[ "$failures" -eq 0 ]
