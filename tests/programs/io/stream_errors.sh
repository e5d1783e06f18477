# Each row is a small program whose run meets a stream failure; the messages,
# the output and the exit statuses of all rows are compared as a whole.
printf 'some text\n' > f.txt
mkdir adir
row() {
    printf '%s\n' "$2" > "$1.qor"
    "$QOR" "$1.qor"
    echo "$1: status $?"
}
row bad_mode 'open #1, "f.txt", "rw"'
row number_125 'open #124, "f.txt" : print "124 opened" : open #125, "f.txt"'
row terminal_number 'open #1234, "f.txt"'
row in_use 'open #3, "f.txt" : open #3, "f.txt"'
row missing 'open #1, "missing.txt"'
row directory 'open #1, "adir"'
row directory_write 'open #1, "adir", "w"'
row print_to_reader 'open #2, "f.txt" : print #2, 1'
row input_from_writer 'open #2, "w.txt", "w" : input #2 a'
row print_to_closed 'print #7, "x"'
row print_invalid 'print #200, "x"'
row input_invalid 'input #0 a'
row seek_mode 'open #1, "f.txt" : seek #1, 10, "END" : print "END accepted" : seek #1, 10, "middle"'
row seek_closed 'seek #5, 0'
row seek_negative 'open #1, "f.txt" : seek #1, -5'
row seek_terminal 'seek #1234, 0'
row seek_invalid 'seek #125, 0'
row close_twice 'open #3, "f.txt" : close #3 : close #3 : close #1234 : print "goes on"'
row close_invalid 'close #0'
row eof_invalid 'print eof(#125)'
row tell_closed 'print tell(#9)'
row tell_invalid 'print tell(#-1)'
row disk_full_close 'open #1, "/dev/full", "w" : print #1, "x" : close #1'
row disk_full_end 'open #1, "/dev/full", "w" : print #1, "x"'
