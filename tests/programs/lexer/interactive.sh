# A program typed on standard input: an empty line ends it (a line with a
# blank does not), and the rest of the input is left for the program to read.
# The banner, up to its last line, is cut off.
printf 'print "typed"\n \nline input "" a$ : print "read: ", a$\n\nprint "not part of the program"\n' |
    "$QOR" | sed '1,/^See the documentation/d'
# The empty line ends only the typed program: not a text it compiles, nor
# a -execute text.
printf 'compile "sub g()\\n\\nreturn 5\\nend sub" : print "compiled: ", g()\n\n' |
    "$QOR" | sed '1,/^See the documentation/d'
"$QOR" -execute 'print "first"

print "second"'
