# What a PRINT statement wrote reaches its file or pipe when the statement
# ends: while a program computes after printing, its output is there, and a
# kill with SIGKILL (no chance to flush) loses none of it. Each row prints to
# one place and then loops; the test waits (3 s at most) for the last text
# of the output to show up, then kills the program.
killed() {  # killed NAME TARGET LAST PROGRAM
    printf '%s\n' "$4" 'do : loop' >"$1.qor"
    : >"$1.txt"
    case $2 in
    pipe) mkfifo pipe; cat pipe >"$1.txt" & reader=$!; "$QOR" "$1.qor" >pipe & ;;
    *) "$QOR" "$1.qor" >/dev/null & ;;
    esac
    pid=$!
    n=0
    while [ $n -lt 150 ] && ! grep -q "$3" "$1.txt"; do sleep 0.02; n=$((n + 1)); done
    kill -KILL $pid
    { wait $pid; } 2>/dev/null
    status=$?
    [ "$2" = pipe ] && { wait $reader; rm -f pipe; }
    echo "== $1: status $status"
    cat "$1.txt"
    echo
}

killed file_lines file 'line 3' 'open #1, "file_lines.txt", "w" : for i = 1 to 3 : print #1 "line ", i : next i'
killed file_no_newline file 'no newline' 'open #1, "file_no_newline.txt", "w" : print #1 "no newline";'
killed file_items file 'next' 'open #1, "file_items.txt", "w" : print #1 1, 2, "three" : print #1 "next"'
killed file_poke file 'poked' 'open #1, "file_poke.txt", "w" : poke #1, "poked" : poke #1, 10'
killed two_files file 'second' 'open #1, "two_files.txt", "w" : open #2, "other.txt", "w" : print #2 "other" : print #1 "first" : print #1 "second"'
killed pipe_lines pipe 'progress 3' 'for i = 1 to 3 : print "progress ", i : next i'
killed pipe_no_newline pipe 'prompt' 'print "prompt: ";'
echo "other.txt: $(cat other.txt)"
