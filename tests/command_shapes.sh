# Shared by the grammar tests (sourced from a case's .sh): prints the
# commands a statement compiles to, from the debug trace of compilation
# (-check compiles without running): the command kinds in order, with the
# name a command carries.
#   . "$TESTS/command_shapes.sh"; shape 'x = a or b'
shape() {
  printf '%s\n' "$1" > row.qor
  printf '== %s\n' "$1"
  "$QOR" -check -infolevel debug row.qor 2>&1 |
    sed -n "s/.*creating '\([^']*\)' *\(([^)]*)\)\{0,1\}.*/\1\2/p" | grep -v '^END$' | tr '\n' ' '
  echo
}
