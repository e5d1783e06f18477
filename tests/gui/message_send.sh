# Strings between two running programs: the receiver listens under its
# signature (MIMETYPE in its first lines); the sender, a text program without
# a display, gets 0 when the string was delivered and 1 when nobody listens.
# A file handed over through the same socket arrives as "_RefsReceived:".
cat > receiver.qor <<'PROGRAM'
// MIMETYPE "application/x-vnd.qor-test-receiver"
window open 10,10 to 109,109, "r", "Receiver"
open "ready" for writing as #1
close #1
for polls = 1 to 1000
    m$ = message$
    while (m$ <> "")
        bar = instr(m$, "|")
        if instr(left$(m$, bar), "_Activated") = 0 print left$(m$, bar)
        if left$(m$, bar) = "_Scripting:stop|" polls = 1000
        m$ = mid$(m$, bar + 1)
    wend
next polls
print "refs: ", peek$("refsreceived")
exit
PROGRAM
cat > sender.qor <<'PROGRAM'
print message send "application/x-vnd.qor-test-receiver", "hello, there"
print message send "application/x-vnd.qor-test-receiver", ""
print message send "application/x-vnd.qor-nobody", "anyone?"
print message send "", "nobody"
PROGRAM
$QOR receiver.qor > receiver.out &
receiver=$!
trap 'kill $receiver 2>/dev/null' EXIT
while [ ! -f ready ]; do sleep 0.05; done
env -u QT_QPA_PLATFORM $QOR sender.qor
python3 - <<'SEND'
import os, socket
path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "qor-application%2Fx-vnd.qor-test-receiver")
def request(kind, text):
    return b"%s %d\n%s" % (kind, len(text), text)
for request in (request(b"refs", b"/tmp/dropped"), b"bogus 1\nx", request(b"string", b"stop")):
    s = socket.socket(socket.AF_UNIX)
    s.settimeout(10)
    s.connect(path)
    s.sendall(request)
    print(s.recv(16).decode().strip())
    s.close()
SEND
wait $receiver
echo "receiver status $?"
cat receiver.out
ls "$XDG_RUNTIME_DIR"
