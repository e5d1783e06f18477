# What a program wrote to a file is on disk when it ends, however it ends:
# after an error, EXIT, END, the end of the program, the end of its input,
# and without CLOSE; a file written by one stream reads back through another.
row() {
    printf '%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor" < /dev/null
    echo "$1: status $?: $(cat "$1.txt")"
}
row after_error 'open #1, "after_error.txt", "w" : print #1 "kept" : open #1, "x.txt"'
row after_exit 'open #1, "after_exit.txt", "w" : print #1 "kept" : exit 3'
row after_end 'open #1, "after_end.txt", "w" : print #1 "kept" : end : print #1 "not reached"'
row at_program_end 'open #1, "at_program_end.txt", "w" : print #1 "kept";'
row after_error_statement 'open #1, "after_error_statement.txt", "w" : print #1 "kept" : error "stop here"'
row two_streams 'open #1, "two_streams.txt", "w" : print #1 "written" : open #2, "two_streams.txt" : line input #2 a$ : print #1 "read back " + a$ : print #1 "more" : line input #2 b$ : print #1 b$'

printf 'line 1\nline 2\nline 3\n' > lines.in
cat > at_input_end.qor <<'QOR'
open #1, "at_input_end.txt", "w"
repeat
  line input a$
  print #1 "got ", a$
until (eof(#1234))
QOR
"$QOR" at_input_end.qor < lines.in > /dev/null
echo "at_input_end: status $?"
cat at_input_end.txt

printf 'open #1, "many.txt", "w"\nfor i = 1 to 100000\n  print #1 i\nnext i\n' > many.qor
"$QOR" many.qor
echo "many: status $? lines $(wc -l < many.txt) last $(tail -n 1 many.txt)"
