# ON INTERRUPT: after "continue" an interrupt (here sent by the program to
# itself) does not stop the run; after "break" it ends the run at once.
cat > cont.qor <<'QOR'
on interrupt continue
a$ = system$("kill -INT $PPID; echo sent")
print "still running after ", a$;
on interrupt break
a$ = system$("kill -INT $PPID; echo sent")
print "not reached"
QOR
"$QOR" cont.qor
echo "status $?"
