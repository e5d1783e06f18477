# tell(#1234) counts the bytes of standard input the program has taken when
# standard input is a file; eof(#1234) turns 1 once it is all taken.
printf 'abc def\nxyz\n' > in.txt
cat > tell.qor <<'QOR'
input a$
print tell(#1234), " ", eof(#1234)
input b$
print tell(#1234)
line input c$
print tell(#1234), " ", eof(#1234)
QOR
"$QOR" tell.qor < in.txt
