#!/bin/sh
# Checks of the installed tree: `cmake --install` into a DESTDIR staging
# folder, then the files in their places, the manual page, the desktop
# entries, the MIME type and icons, and the staged interpreter, with its
# libraries and its GUI module, run from there and after the tree was moved.
#   check_install.sh BUILD_DIR SOURCE_DIR
set -u
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }
root="$work/stage/usr"

for file in bin/qor bin/qorBuilder share/qor/qorBuilder.qor share/qor/qorBuilder.en.lang \
            share/qor/qorBuilder.de.lang share/applications/qorBuilder.desktop \
            lib/qor/libqorgui.so share/man/man1/qor.1.gz \
            share/doc/qor/README.md share/doc/qor/examples/hello.qor share/doc/qor/reference/README.md \
            share/mime/packages/qor.xml share/applications/qor.desktop share/applications/qor-terminal.desktop \
            share/icons/hicolor/scalable/apps/qor.svg share/icons/hicolor/scalable/apps/qorBuilder.svg \
            share/icons/hicolor/scalable/mimetypes/text-x-qor.svg \
            share/gtksourceview-4/language-specs/qor.lang share/gtksourceview-5/language-specs/qor.lang \
            share/org.kde.syntax-highlighting/syntax/qor.xml; do
    [ -f "$root/$file" ] || fail "not installed: $file"
done

# The manual page renders without a warning and names every option of the
# usage text.
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/qor.1.gz" 2>"$work/man.err")
[ -s "$work/man.err" ] && fail "man warns: $(cat "$work/man.err")"
for option in $("$root/bin/qor" -help-usage 2>&1 | sed -n 's/^ *\(-[a-z-]*\).*/\1/p'); do
    printf '%s\n' "$page" | grep -q -- "$option" || fail "the manual page lacks $option"
done

for entry in "$root"/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "desktop-file-validate $(basename "$entry")"
done
for xml in "$root/share/mime/packages/qor.xml" "$root"/share/icons/hicolor/scalable/*/*.svg; do
    xmllint --noout "$xml" || fail "not well-formed: $xml"
done

# The MIME database built from the package file knows *.qor and the #! line.
mkdir -p "$work/mime/packages"
cp "$root/share/mime/packages/qor.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -q ':text/x-qor:\*\.qor$' "$work/mime/globs2" || fail "no *.qor glob in the MIME database"
grep -q -a '#!/usr/bin/env qor' "$work/mime/magic" || fail "no #! magic in the MIME database"

# The staged interpreter runs GUI programs with the module of its own tree
# (../lib/qor beside bin/), here and after the tree was moved.
gui_program="$work/window.qor"
printf 'window open 10,10 to 200,100, "w", "Staged"\nwindow close "w"\nprint "window shown"\n' > "$gui_program"
run_gui() { QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" "$1/bin/qor" "$gui_program" 2>&1; }
mkdir -p "$work/run" && chmod 700 "$work/run"

# qorBuilder is the installed qor with the builder's program bound on, and
# it runs the builder with the module of its tree (its window activates;
# it ends only when the window closes).
size=$(wc -c < "$root/bin/qor")
cmp -s -n "$size" "$root/bin/qor" "$root/bin/qorBuilder" || fail "qorBuilder does not start with the installed qor"
[ "$(tail -c 29 "$root/bin/qorBuilder")" = "rem __DaXoLiN_MaGiC_CoOkIe__" ] || fail "qorBuilder carries no program"
out=$(HOME="$work" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" timeout 5 "$root/bin/qorBuilder" 2>&1)
case $out in
qorBuilder:_Activated*) ;;
*) fail "the installed qorBuilder: $out" ;;
esac

# The staged interpreter runs, and finds the libraries of its own tree.
mkdir -p "$root/share/qor/lib"
printf 'print "installed library"\n' > "$root/share/qor/lib/shipped.qor"
out=$("$root/bin/qor" "$root/share/doc/qor/examples/hello.qor" 2>&1) || fail "hello.qor: $out"
[ -n "$out" ] || fail "hello.qor printed nothing"
out=$(cd "$work" && "$root/bin/qor" -execute 'import shipped' 2>&1)
[ "$out" = "installed library" ] || fail "staged tree: $out"
out=$(run_gui "$root") && [ "$out" = "window shown" ] || fail "GUI in the staged tree: $out"
mv "$work/stage/usr" "$work/moved"
out=$(cd "$work" && "$work/moved/bin/qor" -execute 'import shipped' 2>&1)
[ "$out" = "installed library" ] || fail "moved tree: $out"
out=$(run_gui "$work/moved") && [ "$out" = "window shown" ] || fail "GUI in the moved tree: $out"
# Without its module the tree names the folder it looked in.
mv "$work/moved/lib/qor" "$work/module-away"
out=$(run_gui "$work/moved")
case $out in
*"neither beside the interpreter nor in $work/moved/lib/qor"*) ;;
*) fail "a tree without its module: $out" ;;
esac

echo "$failures failed"
[ "$failures" -eq 0 ]
