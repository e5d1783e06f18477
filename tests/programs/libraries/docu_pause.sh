# -docu_FILE pauses after every 24 lines and once more at the end; each pause
# reads one line of standard input. -doc on a library lists its own lines.
i=1
while [ $i -le 50 ]; do
    echo "doc line $i"
    i=$((i + 1))
done > prog.qor
echo 'print "never run"' >> prog.qor
printf 'a\nb\nc\n' | "$QOR" -docu_prog.qor
status=$?
echo
echo "status $status"
printf 'doc the library explains itself\nx = 1\n' > lib.qor
"$QOR" -doc lib.qor
