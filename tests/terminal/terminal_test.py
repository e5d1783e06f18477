#!/usr/bin/env python3
"""Runs qor programs on a real terminal and checks what reaches the screen.

usage: terminal_test.py QOR GROUP

Each group starts a private tmux server (its own socket in a temporary
directory), runs a shell in an 80x24 pane with TERM=screen, types command
lines and keys with send-keys and reads the pane with capture-pane (-e for
the colours). Every wait is a wait for screen content, polled until it shows
up or a generous time limit passes. Every program is run through a small
shell script that saves the terminal settings (stty -g) before and after,
so each case also checks that the terminal was given back intact.

The group "plain" needs no terminal: it runs programs with pipes and checks
the messages of terminal operations used before clear screen.
Exit status: 0 all passed, 1 some failed, 77 tmux is missing (skipped).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 80, 24
WAIT_LIMIT = 15.0  # seconds before a wait for the screen gives up
POLL = 0.02

# Curses colour numbers as tmux reports them in SGR codes 30..37 / 40..47.
BLACK, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8)

RUN_SCRIPT = """\
trap 'echo INTERRUPTED' INT
stty -g > "$1.before"
"$QOR" "$1.qor" 2> "$1.err"
s=$?
stty -g > "$1.after"
echo "STATUS=$s"
"""


class Failure(Exception):
    pass


# ----------------------------------------------------------- the screen

def parse_screen(text):
    """Turns capture-pane -e output into rows of (char, fg, bg, reverse)
    cells; fg and bg are curses colour numbers, None for the terminal default."""
    rows = []
    fg = bg = None
    reverse = False
    for line in text.split("\n")[:HEIGHT]:
        cells = []
        i = 0
        while i < len(line):
            if line[i] == "\x1b":
                m = re.match(r"\x1b\[([0-9;]*)m", line[i:])
                if m:
                    codes = [int(c) if c else 0 for c in m.group(1).split(";")]
                    for code in codes:
                        if code == 0:
                            fg = bg = None
                            reverse = False
                        elif code == 7:
                            reverse = True
                        elif code == 27:
                            reverse = False
                        elif 30 <= code <= 37:
                            fg = code - 30
                        elif code == 39:
                            fg = None
                        elif 40 <= code <= 47:
                            bg = code - 40
                        elif code == 49:
                            bg = None
                    i += len(m.group(0))
                    continue
                i += 1
                continue
            cells.append((line[i], fg, bg, reverse))
            i += 1
        rows.append(cells)
    while len(rows) < HEIGHT:
        rows.append([])
    return rows


class Screen:
    def __init__(self, plain, coloured):
        # capture-pane drops trailing blanks; put them back
        self.lines = [line.ljust(WIDTH) for line in plain.split("\n")[:HEIGHT]]
        while len(self.lines) < HEIGHT:
            self.lines.append(" " * WIDTH)
        self.cells = parse_screen(coloured)

    def text(self):
        return "\n".join(self.lines)

    def at(self, col, row, length):
        return self.lines[row][col:col + length]

    def cell(self, col, row):
        """(char, fg, bg) as shown, reverse video applied."""
        ch, fg, bg, reverse = self.raw_cell(col, row)
        return (ch, bg, fg) if reverse else (ch, fg, bg)

    def raw_cell(self, col, row):
        cells = self.cells[row]
        return cells[col] if col < len(cells) else (" ", None, None, False)


class Terminal:
    """A private tmux server with one shell pane."""

    def __init__(self, work, qor):
        self.work = work
        self.socket = os.path.join(work, "tmux.sock")
        # A clean environment, keeping only what a sanitizer build needs.
        passed = "".join(" %s='%s'" % (name, os.environ[name])
                         for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS") if name in os.environ)
        shell = ("env -i PATH='%s' HOME='%s' TERM=screen LC_ALL=C ESCDELAY=25 PS1='$ ' QOR='%s'%s sh"
                 % (os.environ.get("PATH", "/usr/bin:/bin"), work, qor, passed))
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", str(WIDTH), "-y", str(HEIGHT),
                  "-c", work, shell)
        self.wait_for(lambda s: "$" in s.text(), "the shell prompt")

    def tmux(self, *words):
        result = subprocess.run(["tmux", "-u", "-S", self.socket] + list(words),
                                capture_output=True, text=True, encoding="utf-8", errors="replace")
        if result.returncode != 0:
            raise Failure("tmux %s failed: %s" % (words[0], result.stderr.strip()))
        return result.stdout

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], capture_output=True)

    def screen(self):
        plain = self.tmux("capture-pane", "-p", "-N")
        coloured = self.tmux("capture-pane", "-p", "-e", "-N")
        return Screen(plain, coloured)

    def wait_for(self, check, what):
        deadline = time.monotonic() + WAIT_LIMIT
        while True:
            screen = self.screen()
            if check(screen):
                return screen
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for %s; the screen shows:\n%s" % (what, screen.text()))
            time.sleep(POLL)

    def wait_text(self, text):
        return self.wait_for(lambda s: text in s.text(), repr(text))

    def wait_status(self):
        """Waits for a "STATUS=n" line of output; returns n."""
        screen = self.wait_for(lambda s: re.search(r"^STATUS=\d+", s.text(), re.M), "the exit status")
        return int(re.search(r"^STATUS=(\d+)", screen.text(), re.M).group(1))

    def type_line(self, line):
        self.tmux("send-keys", "-l", line)
        self.tmux("send-keys", "Enter")

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def clear(self):
        self.type_line("clear")
        self.wait_for(lambda s: s.lines[0].startswith("$") and not s.text().strip("$ \n"),
                      "a cleared screen")


class Run:
    """One program run in the pane through the run script."""

    def __init__(self, term, name, program, env=""):
        self.term, self.name = term, name
        with open(os.path.join(term.work, name + ".qor"), "w", encoding="utf-8") as f:
            f.write(program)
        term.clear()
        self.started = time.monotonic()
        term.type_line("%ssh run.sh %s" % (env, name))

    def finish(self, expect_wait=True):
        """Answers the end-of-run RETURN prompt (when one is expected) and
        waits for the run script's status line; returns the exit status."""
        if expect_wait:
            self.term.wait_text("---Program done, press RETURN---")
            self.term.keys("Enter")
        return self.term.wait_status()

    def stderr(self):
        with open(os.path.join(self.term.work, self.name + ".err")) as f:
            return f.read()

    def check_terminal_restored(self):
        def read(ext):
            with open(os.path.join(self.term.work, self.name + ext)) as f:
                return f.read()
        if read(".before") != read(".after"):
            raise Failure("terminal settings changed:\nbefore %s\nafter  %s" % (read(".before"), read(".after")))
        # The shell must read a typed line and its output must come out whole.
        self.term.type_line("echo AFTER-$((6*7))")
        self.term.wait_text("AFTER-42")


def expect(what, actual, expected):
    if actual != expected:
        raise Failure("%s: expected %r, got %r" % (what, expected, actual))


def expect_cells(screen, col, row, text, fg, bg):
    for i, ch in enumerate(text):
        expect("cell (%d,%d)" % (col + i, row), screen.cell(col + i, row), (ch, fg, bg))


# ---------------------------------------------------------------- cases

def case_placement(term):
    run = Run(term, "placement", """\
clear screen
print at(5, 2) "hello";
print at(-3, 1000) "corner";
print at(0, 0) "top";
print at(70, 0) "right";
print at(200, 3) "#";
print at(1e12, -1e12) "E";
""")
    screen = term.wait_text("---Program done, press RETURN---")
    expect("row 2 at column 5", screen.at(5, 2, 5), "hello")
    expect("row 2 before column 5", screen.at(0, 2, 5), "     ")
    expect("last row, clipped", screen.at(0, HEIGHT - 1, 6), "corner")
    expect("row 0", screen.at(0, 0, 3), "top")
    expect("row 0 at column 70", screen.at(70, 0, 5), "right")
    expect("row 3, clipped to the last column", screen.at(WIDTH - 1, 3, 1), "#")
    expect("huge coordinates, clipped", screen.at(WIDTH - 1, 0, 1), "E")
    expect("exit status", run.finish(), 0)
    expect("stderr", run.stderr(), "")
    run.check_terminal_restored()


def case_newlines(term):
    run = Run(term, "newlines", """\
clear screen
print at(3, 1) "one"
print "two"
print at(0, 23) "bottom"
print "next";
inkey$
""")
    screen = term.wait_text("next")
    expect("line after an AT line starts in column 0", screen.at(0, 1, 3), "two")
    expect("printing past the last row scrolls", screen.at(0, HEIGHT - 2, 6), "bottom")
    expect("the new last row", screen.at(0, HEIGHT - 1, 4), "next")
    expect("row 1 moved up", screen.at(3, 0, 3), "one")
    term.keys("x")
    expect("exit status", run.finish(), 0)
    run.check_terminal_restored()


def case_colours(term):
    run = Run(term, "colours", """\
clear screen
print at(0, 0) colour("Red", "YEL") "RY";
print at(0, 1) colour("green") "G";
print at(0, 2) reverse "R";
print at(0, 3) "N";
print colour("blu", "mag") at(0, 4) "BM";
print at(0, 5) colour("CYAN", "white") "CW";
print at(0, 6) colour("black", "green") "KG";
print at(0, 7) "done";
""")
    screen = term.wait_text("done")
    expect_cells(screen, 0, 0, "RY", RED, YELLOW)
    expect_cells(screen, 0, 1, "G", GREEN, BLACK)
    expect_cells(screen, 0, 2, "R", BLACK, WHITE)
    expect_cells(screen, 0, 3, "N", WHITE, BLACK)
    expect_cells(screen, 0, 4, "BM", BLUE, MAGENTA)
    expect_cells(screen, 0, 5, "CW", CYAN, WHITE)
    expect_cells(screen, 0, 6, "KG", BLACK, GREEN)
    expect_cells(screen, 5, 0, " ", WHITE, BLACK)  # cleared cells show the normal colours
    expect("exit status", run.finish(), 0)
    run.check_terminal_restored()


def case_no_colours(term):
    """On a terminal without colours, colours show as reverse video and
    colour names are not looked at."""
    run = Run(term, "mono", """\
clear screen
print at(0, 0) colour("red", "blue") "C";
print at(0, 1) reverse "R";
print at(0, 2) colour("nosuch") "U";
print at(0, 3) "N";
print at(0, 4) getscreen$(0, 2 to 0, 3);
""", env="TERM=vt100 ")
    screen = term.wait_text("???")
    for row, ch in enumerate("CRU"):
        expect("reverse video in row %d" % row, screen.raw_cell(0, row), (ch, None, None, True))
    expect("normal text", screen.raw_cell(0, 3), ("N", None, None, False))
    expect("getscreen$ without colours", screen.at(0, 4, 23), "1,2:U:???:???,N:???:???")
    expect("exit status", run.finish(), 0)
    run.check_terminal_restored()


# Programs that end with an error while the screen is up: the message, and
# the terminal given back whole after the RETURN prompt.
CLOSING = "---Error: Program stopped due to an error\n"

CURSES_ERRORS = [
    ("colour_fg", 'print colour("re") "x"', "unknown foreground colour: 're'"),
    ("colour_bg", 'print colour("red", "X") "x"', "unknown background colour: 'x'"),
    ("colour_long", 'print colour("red", "%s") "x"' % ("Q" * 80), "unknown background colour: '%s'" % ("q" * 80)),
    ("screen_no_header", 'putscreen "A:Whi:Bla" to 0, 0', "illegal screen string"),
    ("screen_no_colon", 'putscreen "1,1A:Whi:Bla" to 0, 0', "illegal screen string"),
    ("screen_one_number", 'putscreen "7:A:Whi:Bla" to 0, 0', "illegal screen string"),
    ("screen_negative", 'putscreen "-1,1:A:Whi:Bla" to 0, 0', "illegal screen string"),
    ("getscreen_huge", 'a$ = getscreen$(0, 0 to 5000, 5000)', "screen region of 5001 x 5001 characters is too large"),
]


def case_errors(term):
    for name, statement, message in CURSES_ERRORS:
        run = Run(term, name, 'clear screen\nprint at(0, 0) "started";\n%s\nprint "not reached"\n' % statement)
        expect(name + " exit status", run.finish(), 1)
        expect(name + " stderr", run.stderr(), "---Error in %s.qor, line 3: %s\n" % (name, message) + CLOSING)
        run.check_terminal_restored()


def case_error_shown(term):
    """With stderr on the terminal, the message stays readable once the
    program has ended."""
    with open(os.path.join(term.work, "shown.qor"), "w") as f:
        f.write('clear screen\nprint at(4, 4) "here";\nprint colour("nocolour") "x"\n')
    term.clear()
    term.type_line('"$QOR" shown.qor; echo "STATUS=$?"')
    term.wait_text("---Program done, press RETURN---")
    term.keys("Enter")
    expect("exit status", term.wait_status(), 1)
    screen = term.screen()
    if "---Error in shown.qor, line 3: unknown foreground colour: 'nocolour'" not in screen.text():
        raise Failure("error message not on the screen after the end:\n" + screen.text())


def case_exit(term):
    run = Run(term, "exiting", 'clear screen\nprint at(2, 2) "bye";\nexit 3\n')
    expect("exit status (no RETURN prompt after EXIT)", run.finish(expect_wait=False), 3)
    run.check_terminal_restored()


def case_caught_interrupt(term):
    """With ON INTERRUPT BREAK the interrupt ends a waiting inkey$ and the
    run stops with the interpreter's message; at the RETURN prompt either
    RETURN or a second interrupt ends it with the terminal restored."""
    for answer, status in (("Enter", 1), ("C-c", 130)):
        run = Run(term, "caught", 'on interrupt break\nclear screen\nprint at(0, 0) "waiting";\n'
                  'a$ = inkey$\nprint at(0, 1) "not reached";\n')
        term.wait_text("waiting")
        term.keys("C-c")
        term.wait_text("---Program done, press RETURN---")
        term.keys(answer)
        expect("exit status after " + answer, run.finish(expect_wait=False), status)
        expect("stderr", run.stderr(), "---Fatal in caught.qor, line 4: keyboard interrupt, cannot proceed.\n"
               "---Immediate exit to system, due to a fatal error.\n")
        run.check_terminal_restored()


def case_terminated(term):
    """A terminate request (timeout) under ON INTERRUPT, BREAK or CONTINUE,
    ends a program waiting in inkey$ with its report and no RETURN prompt;
    curses is ended and the terminal is sane afterwards."""
    script = os.path.join(term.work, "timed.sh")
    with open(script, "w") as f:
        f.write('exec timeout --foreground --preserve-status 2 "$REAL_QOR" "$@"\n')
    os.chmod(script, 0o755)
    for mode in ("break", "continue"):
        run = Run(term, "terminated", 'on interrupt %s\nclear screen\nprint at(0, 0) "waiting";\n'
                  'a$ = inkey$\nprint at(0, 1) "not reached";\n' % mode, env='REAL_QOR="$QOR" QOR=./timed.sh ')
        term.wait_text("waiting")
        expect("exit status with " + mode, run.finish(expect_wait=False), 1)
        expect("stderr", run.stderr(), "---Fatal in terminated.qor, line 4: received signal TERM, cannot proceed.\n"
               "---Immediate exit to system, due to a fatal error.\n")
        run.check_terminal_restored()


def case_system(term):
    """A shell command runs outside the screen; the screen comes back as it was."""
    run = Run(term, "system", """\
clear screen
print at(2, 2) "before";
a = system("echo SHELL-OUTPUT")
print at(2, 3) "after ", a;
inkey$
""")
    screen = term.wait_text("after 0")
    expect("screen repainted after the shell command", screen.at(2, 2, 6), "before")
    if "SHELL-OUTPUT" in screen.text():
        raise Failure("shell output left on the program's screen:\n" + screen.text())
    term.keys("x")
    expect("exit status", run.finish(), 0)
    run.check_terminal_restored()


def case_input_at_end(term):
    """With standard input at its end, key and line reads on the screen
    return at once instead of waiting for keys that cannot come."""
    with open(os.path.join(term.work, "ended.qor"), "w") as f:
        f.write('clear screen\na$ = inkey$\nb$ = inkey$(600)\ninput "line? " c$\n'
                'print at(0, 5) "READ:[", a$, b$, c$, "]";\n')
    term.clear()
    term.type_line('"$QOR" ended.qor < /dev/null; echo "STATUS=$?"')
    expect("exit status", term.wait_status(), 0)
    term.type_line("echo AFTER-$((6*7))")
    term.wait_text("AFTER-42")


def case_interrupt(term):
    run = Run(term, "interrupted", 'clear screen\nprint at(0, 0) "waiting";\na$ = inkey$\nprint "not reached"\n')
    term.wait_text("waiting")
    term.keys("C-c")
    expect("killed by the interrupt", term.wait_status(), 130)
    run.check_terminal_restored()


# tmux key name, name inkey$ gives it (TERM=screen)
KEYS = [
    ("Up", "up"), ("Down", "down"), ("Left", "left"), ("Right", "right"),
    ("Home", "home"), ("End", "end"), ("IC", "ins"), ("DC", "del"),
    ("NPage", "scrndown"), ("PPage", "scrnup"),
    ("F1", "f1"), ("F5", "f5"), ("F12", "f12"),
    ("Enter", "enter"), ("Tab", "tab"), ("Escape", "esc"), ("BSpace", "backspace"),
    ("C-a", "key1"), ("C-h", "key8"),
    ("x", "x"), ("Z", "Z"), ("space", " "), ("5", "5"), ("%", "%"),
]


def case_keys(term):
    run = Run(term, "keys", """\
clear screen
print at(0, 0) "READY";
inkey$
print at(0, 0) "STARTED";
n = 0
do
  k$ = inkey$()
  n = n + 1
  print at(0, 1) "KEY", n, ":[", k$, "]          ";
  if k$ = "q" break
loop
""")
    term.wait_text("READY")
    term.keys("z")  # the statement form waits for a key and drops it
    term.wait_text("STARTED")
    for number, (key, name) in enumerate(KEYS + [("q", "q")], 1):
        term.keys(key)
        term.wait_text("KEY%d:[%s]" % (number, name))
    expect("exit status", run.finish(), 0)
    run.check_terminal_restored()


def case_timeout(term):
    run = Run(term, "timeout", """\
clear screen
print at(0, 0) "WAIT";
a$ = inkey$(0.5)
print at(0, 1) "A:[", a$, "]";
b$ = inkey$(0)
print at(0, 2) "B:[", b$, "]";
c$ = inkey$(30)
print at(0, 3) "C:[", c$, "]";
input at(0, 4) "name? " n$
print at(0, 5) "GOT:[", n$, "]";
""")
    term.wait_text("A:[]")
    waited = time.monotonic() - run.started
    if waited < 0.5:
        raise Failure("inkey$(0.5) returned after %.2f seconds" % waited)
    term.wait_text("B:[]")
    term.keys("k")
    term.wait_text("C:[k]")
    # line input after inkey$ echoes again
    term.wait_text("name?")
    term.tmux("send-keys", "-l", "abc")
    term.wait_text("name? abc")
    term.keys("Enter")
    term.wait_text("GOT:[abc]")
    expect("exit status", run.finish(), 0)
    run.check_terminal_restored()


def case_escape(term):
    # Without ESCDELAY the Escape key still comes through at once (curses
    # alone would wait a second for more of a key sequence).
    run = Run(term, "escape", """\
clear screen
print at(0, 0) "READY";
k$ = inkey$
print at(0, 1) "GOT:[", k$, "]";
""", env="env -u ESCDELAY ")
    term.wait_text("READY")
    sent = time.monotonic()
    term.keys("Escape")
    term.wait_text("GOT:[esc]")
    waited = time.monotonic() - sent
    if waited > 0.8:
        raise Failure("the Escape key took %.2f seconds" % waited)
    expect("exit status", run.finish(), 0)


def case_utf8(term):
    """In a UTF-8 locale, characters of several bytes show as one cell each,
    are erased whole when typed, and come back whole from inkey$; a screen
    string holds one byte per cell, so such a cell reads as a blank."""
    run = Run(term, "utf8", """\
clear screen
print at(0, 0) "h\u00e9llo \u20ac \u2500\u2502|";
print at(0, 1) getscreen$(0, 0 to 2, 0);
input at(0, 2) "line? " a$
print at(0, 3) "GOT:[", a$, "] ", len(a$);
k$ = inkey$
print at(0, 4) "KEY:[", k$, "] ", len(k$);
""", env="LC_ALL=C.UTF-8 ")
    screen = term.wait_text("line?")
    expect("text of several-byte characters", screen.at(0, 0, 11), "h\u00e9llo \u20ac \u2500\u2502|")
    expect("getscreen$ of a several-byte cell", screen.at(0, 1, 33), "3,1:h:Whi:Bla, :Whi:Bla,l:Whi:Bla")
    term.tmux("send-keys", "-l", "a\u00e9\u20acx")
    term.wait_text("line? a\u00e9\u20acx")
    term.keys("BSpace")
    term.keys("BSpace")
    screen = term.wait_for(lambda s: s.at(0, 2, 11) == "line? a\u00e9   ", "two characters erased")
    term.keys("Enter")
    term.wait_text("GOT:[a\u00e9] 3")
    term.tmux("send-keys", "-l", "\u00fc")
    term.wait_text("KEY:[\u00fc] 2")
    expect("exit status", run.finish(), 0)
    run.check_terminal_restored()


def case_line_input(term):
    """INPUT on the screen: echo, erasing, scrolling on the last row, and an
    interrupt that still works while a line is read."""
    run = Run(term, "lines", """\
clear screen
input at(0, 0) "name? " a$
print at(0, 2) "GOT:[", a$, "]";
input at(0, 23) "last? " b$
print "NEXT:[", b$, "]";
input "more? " c$
print "not reached"
""")
    term.wait_text("name?")
    term.tmux("send-keys", "-l", "abx")
    term.keys("BSpace")
    term.tmux("send-keys", "-l", "c")
    term.wait_text("name? abc")
    term.tmux("send-keys", "-l", "de")
    term.keys("C-u")
    term.tmux("send-keys", "-l", "xyz")
    screen = term.wait_text("name? xyz")
    expect("erased text is gone", screen.at(0, 0, 12), "name? xyz   ")
    term.keys("Enter")
    term.wait_text("GOT:[xyz]")  # Ctrl-U took back the whole line
    term.wait_text("last?")
    term.tmux("send-keys", "-l", "zz")
    term.keys("Enter")
    screen = term.wait_text("more?")
    expect("the input line scrolled up", screen.at(0, HEIGHT - 2, 8), "last? zz")
    expect("the next output on the last row", screen.at(0, HEIGHT - 1, 15), "NEXT:[zz]more? ")
    term.keys("C-c")
    expect("killed by the interrupt", term.wait_status(), 130)
    run.check_terminal_restored()


def case_screen_strings(term):
    run = Run(term, "screens", """\
clear screen
print at(0, 0) "gone";
putscreen "2000000000,2000000000:" to -5, -5
print at(2, 1) colour("red", "yellow") "AB";
print at(2, 2) "CD";
a$ = getscreen$(3, 2 to 2, 1)
print at(0, 10) a$;
putscreen a$ to 10, 5
print at(40, 7) "####";
putscreen "2,2:x:Gre:Blu" to 40, 6
print at(0, 0) "first row";
putscreen "1,1:Z:Cya:Bla" to 79, 23
print at(0, 12) getscreen$(78, 23 to 80, 23);
putscreen "3,1:a:Whi:Bla,b:Whi:Bla,c:Whi:Bla" to 78, 20
putscreen "1,2:d:Whi:Bla,e:Whi:Bla" to 60, -1
print at(0, 14) "done";
""")
    screen = term.wait_text("done")
    if "gone" in screen.text():
        raise Failure("a huge putscreen of blanks left text behind:\n" + screen.text())
    expect("getscreen$ text", screen.at(0, 10, 43), "2,2:A:Red:Yel,C:Whi:Bla,B:Red:Yel,D:Whi:Bla")
    expect("rest of the row after the screen string", screen.at(43, 10, 5), "     ")
    expect_cells(screen, 10, 5, "AB", RED, YELLOW)
    expect_cells(screen, 10, 6, "CD", WHITE, BLACK)
    expect_cells(screen, 40, 6, "x", GREEN, BLUE)
    # a short string leaves blanks in the normal colours for the missing cells
    expect_cells(screen, 41, 6, " ", WHITE, BLACK)
    expect_cells(screen, 40, 7, "  ", WHITE, BLACK)
    expect_cells(screen, 42, 7, "##", WHITE, BLACK)
    # drawing the bottom-right corner does not scroll the screen
    expect("first row still first", screen.at(0, 0, 9), "first row")
    expect_cells(screen, 79, 23, "Z", CYAN, BLACK)
    # a place off the screen reads as a blank in the normal colours
    expect("getscreen$ past the edge", screen.at(0, 12, 33), "3,1: :Whi:Bla,Z:Cya:Bla, :Whi:Bla")
    # cells off the screen are skipped by putscreen, the rest drawn in place
    expect("clipped on the right", screen.at(78, 20, 2), "ab")
    expect("clipped at the top", screen.at(60, 0, 1), "e")
    expect("exit status", run.finish(), 0)
    run.check_terminal_restored()


# Programs using the screen without clear screen: no terminal needed.
PLAIN_ERRORS = [
    ("at_first", 'print "a"\nprint at(5, 2) "x"', 2, "need to call 'clear screen' first"),
    ("colour_first", 'print colour("red") "x"', 1, "need to call 'clear screen' first"),
    ("reverse_first", 'print reverse "x"', 1, "need to call 'clear screen' first"),
    ("inkey_first", 'a$ = inkey$(1)', 1, "need to call 'clear screen' first"),
    ("getscreen_first", 'a$ = getscreen$(0, 0 to 1, 1)', 1, "need to call 'clear screen' first"),
    ("putscreen_first", 'putscreen "1,1:A:Whi:Bla" to 0, 0', 1, "need to call 'clear screen' first"),
]


def case_plain(qor, work):
    for name, program, line, message in PLAIN_ERRORS:
        path = os.path.join(work, name + ".qor")
        with open(path, "w") as f:
            f.write(program + "\n")
        result = subprocess.run([qor, name + ".qor"], cwd=work, capture_output=True, text=True,
                                stdin=subprocess.DEVNULL, timeout=30)
        expect(name + " exit status", result.returncode, 1)
        expect(name + " stderr", result.stderr, "---Error in %s.qor, line %d: %s\n" % (name, line, message) + CLOSING)
        expect(name + " stdout", result.stdout, "a\n" if name == "at_first" else "")
    # without a usable terminal description the screen cannot start
    with open(os.path.join(work, "noterm.qor"), "w") as f:
        f.write('clear screen\nprint "not reached"\n')
    env = dict(os.environ, TERM="no-such-terminal")
    result = subprocess.run([qor, "noterm.qor"], cwd=work, capture_output=True, text=True,
                            stdin=subprocess.DEVNULL, env=env, timeout=30)
    expect("unknown terminal exit status", result.returncode, 1)
    expect("unknown terminal stderr", result.stderr,
           "---Error in noterm.qor, line 1: Couldn't start the terminal screen "
           "for terminal type 'no-such-terminal'\n" + CLOSING)


GROUPS = {
    "placement": [case_placement, case_newlines],
    "colours": [case_colours, case_no_colours],
    "leaving": [case_errors, case_error_shown, case_exit, case_interrupt, case_caught_interrupt, case_terminated,
                case_system, case_input_at_end],
    "keys": [case_keys, case_timeout, case_line_input, case_utf8, case_escape],
    "screen": [case_screen_strings],
}


def main():
    qor, group = os.path.abspath(sys.argv[1]), sys.argv[2]
    failures = 0
    with tempfile.TemporaryDirectory(prefix="qor-term-") as work:
        if group == "plain":
            cases = [lambda: case_plain(qor, work)]
            names = ["plain"]
        else:
            if not shutil.which("tmux"):
                print("tmux is not installed; skipping")
                return 77
            with open(os.path.join(work, "run.sh"), "w") as f:
                f.write(RUN_SCRIPT)
            term = Terminal(work, qor)
            cases = [(lambda c=c: c(term)) for c in GROUPS[group]]
            names = [c.__name__ for c in GROUPS[group]]
        try:
            for name, case in zip(names, cases):
                try:
                    case()
                    print("ok   %s" % name)
                except (Failure, subprocess.TimeoutExpired, OSError) as e:
                    failures += 1
                    print("FAIL %s\n%s" % (name, e))
        finally:
            if group != "plain":
                term.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
