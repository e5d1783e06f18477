# thread get finds a program of the user by the start of its command line
# and thread remove ends it (1); another user's program is never reached
# (0, and it goes on running), nor one of this program's own threads.
sleep 31.4159 &
mine=$!
if [ "$(id -u)" = 0 ] && setpriv --reuid=65534 --regid=65534 --clear-groups sleep 31.4158 2>/dev/null & then
    other=$!
fi
sleep 0.2
kill -0 "$other" 2>/dev/null || other=1   # not root: the first process is another user's
cat > teams.qor <<QOR
team = thread get "teamid", "sleep 31.4159 and more words"
print "found ", team = $mine
print "removed ", thread remove "teamid", team
wait 0.3
print "again ", thread remove "teamid", team
print "other user ", thread remove "teamid", $other
print "other user's thread ", thread remove "threadid", $other
print "own thread ", thread remove "threadid", thread get "threadid", ""
print "own team ", thread remove "teamid", thread get "threadid", "qor"
print "unknown ", thread remove "teamid", 0
n = thread get "process", "x"
QOR
QT_QPA_PLATFORM=offscreen $QOR teams.qor
echo "status $?"
wait "$mine" 2>/dev/null
echo "mine ended: $?"
kill -0 "$other" 2>/dev/null && echo "other still runs"
[ "$other" != 1 ] && kill "$other" 2>/dev/null
exit 0
