#!/usr/bin/env python3
"""Times the filling of long list controls under Qt's offscreen platform.

Each case is a small program that opens a window, does its work, reads a
count (so that everything added has reached the list) and exits; the table
shows the median wall time of a few runs less that of a program that only
opens the window. Not part of the test suite: run it by hand,

    python3 bench/gui_lists.py --qor build/qor
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

N = 100000

WINDOW = 'window open 10,10 to 409,409, "w", "Bench"\n'

CASES = [
    ("window only", WINDOW + 'exit\n'),
    ("list box: %d items" % N, WINDOW + f'''listbox 10,10 to 389,389, "l", 1, "w"
for i = 1 to {N}
    listbox add "l", "item " + str$(i)
next i
if listbox count "l" <> {N} print "lost items"
exit
'''),
    ("list box: %d items, then 100 selections of the last" % N, WINDOW + f'''listbox 10,10 to 389,389, "l", 1, "w"
for i = 1 to {N}
    listbox add "l", "item " + str$(i)
next i
for i = 1 to 100
    listbox select "l", {N}
    listbox select "l", 1
next i
if listbox get "l" <> 1 print "not selected"
exit
'''),
    ("column box: %d rows of 2 cells" % N, WINDOW + f'''columnbox 10,10 to 389,389, "c", 1, "", "w"
columnbox column "c", "Name", 1, 300, 20, 200, ""
columnbox column "c", "Size", 2, 100, 20, 80, "align-right"
for i = 1 to {N}
    columnbox add "c", 1, i, 18, "file " + str$(i)
    columnbox add "c", 2, i, 18, str$(i * 10)
next i
if columnbox count "c" <> {N} print "lost rows"
columnbox select "c", {N}
exit
'''),
]


def run(qor, source, rounds):
    times = []
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "case.qor")
        with open(path, "w") as f:
            f.write(source)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for _ in range(rounds):
            start = time.perf_counter()
            done = subprocess.run([qor, path], env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True)
            times.append(time.perf_counter() - start)
            if done.returncode != 0 or done.stdout:
                sys.exit("failed: %s%s" % (done.stdout, done.stderr))
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--qor", default="build/qor")
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    base = None
    print("%-55s %10s" % ("case", "seconds"))
    for name, source in CASES:
        seconds = run(args.qor, source, args.rounds)
        if base is None:
            base = seconds
            print("%-55s %10.3f" % (name, seconds))
        else:
            print("%-55s %10.3f" % (name, seconds - base))


if __name__ == "__main__":
    main()
