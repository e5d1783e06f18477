# A program typed on standard input: an empty line ends it (a line with a
# blank does not), and the rest of the input is left for the program to read.
# The banner, up to its last line, is cut off.
printf 'print "typed"\n \nline input "" a$ : print "read: ", a$\n\nprint "not part of the program"\n' |
    "$QOR" | sed '1,/^See the documentation/d'
# The empty line ends a program only there: not in a -execute text.
"$QOR" -execute 'print "first"

print "second"'
