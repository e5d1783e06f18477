# The note "importing from file" names the path each library was opened by:
# the library path loses its trailing slash.
mkdir -p libs
printf 'x = 1\n' > libs/tool.qor
printf 'import tool\nprint tool.x\n' > prog.qor
"$QOR" -infolevel note -librarypath libs/ prog.qor 2>&1 | grep -e importing -e '^1$'
