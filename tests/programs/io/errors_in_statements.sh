# Errors met in the middle of a statement or right after a function: each
# row is a small program; the message must name the line the statement is on.
printf 'one\ntwo\n' > f.txt
row() {
    printf '%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor"
    echo "$1: status $?"
}
row chr_in_join 's$ = "ab"
for i = 1 to 3
  s$ = s$ + chr$(253 + i)
  print len(s$)
next i'
row divide_by_length 'x = 1
print "before"
y = x / len("")
print "divided: ", y
z = 2 + len(str$(y, "%d"))'
row print_to_reader 'open #1, "f.txt"
print "before"
print #1 "x", 1
print "not reached"'
row print_after_close 'open #1, "w.txt", "w"
print #1 "x", 1
close #1
print #1 "y", 2'
row read_after_close 'open #1, "f.txt"
line input #1 a$
print a$
close #1
line input #1 b$'
row eof_invalid 'n = 1
while not eof(#125)
wend'
row mid_of_number 'a = 5
b$ = "abc"
print mid$(b$, a - 4, 1)
print mid$(b$, 1, 1) + chr$(a - 6)'
