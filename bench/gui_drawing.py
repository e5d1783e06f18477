#!/usr/bin/env python3
"""Drawing speed of the GUI module, under Qt's offscreen platform.

Each case is a small program that opens a window and runs one loop; the
same loop without its drawing statement is timed too, and the difference
divided by the count is the cost of one drawing statement. The repaint of a
view holding 10000 line records is timed by the test harness (the median of
20 repaints). Usage: python3 bench/gui_drawing.py [--qor build/qor]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

OPEN = 'window open 100,100 to 499,399, "w", "Bench"\nbitmap 400, 300, "b"\n'

# name, count, loop body (i is the counter)
CASES = [
    ("dots into a view", 200000, 'draw dot mod(i, 400), mod(i, 300), "w"'),
    ("dots into a bitmap", 200000, 'draw dot mod(i, 400), mod(i, 300), "b"'),
    ("lines into a view", 10000, 'draw line 0, mod(i, 300) to 399, 299 - mod(i, 300), "w"'),
    ("lines into a bitmap", 10000, 'draw line 0, mod(i, 300) to 399, 299 - mod(i, 300), "b"'),
    ("colours into a view", 200000, 'draw set "HighColor", mod(i, 256), 0, 0, "w"'),
]


def program(count, body):
    return OPEN + f"for i = 1 to {count}\n{body}\nnext i\nexit\n"


def run(qor, work, text, script=None):
    path = os.path.join(work, "case.qor")
    with open(path, "w") as f:
        f.write(text)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work)
    env.pop("DISPLAY", None)
    if script:
        with open(os.path.join(work, "case.script"), "w") as f:
            f.write(script)
        env["QOR_TEST_SCRIPT"] = "case.script"
    start = time.perf_counter()
    done = subprocess.run([qor, path], cwd=work, env=env, capture_output=True, text=True, timeout=300)
    took = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"failed: {text!r}\n{done.stderr}")
    return took, done.stdout


def best(qor, work, text, rounds):
    return min(run(qor, work, text)[0] for _ in range(rounds))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--qor", default=os.path.join(HERE, "..", "build", "qor"))
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    qor = os.path.abspath(args.qor)
    with tempfile.TemporaryDirectory(prefix="qor-gui-bench-") as work:
        print(f"{'case':24} {'count':>7} {'time':>9} {'per second':>12}")
        for name, count, body in CASES:
            with_drawing = best(qor, work, program(count, body), args.rounds)
            without = best(qor, work, program(count, ""), args.rounds)
            cost = max(with_drawing - without, 1e-9)
            print(f"{name:24} {count:7} {cost:8.3f}s {count / cost:12.0f}")
        text = OPEN + ('for i = 1 to 10000\ndraw line 0, mod(i, 300) to 399, 299 - mod(i, 300), "w"\nnext i\n'
                       'open "drawn" for writing as #1 : close #1\n'
                       'do\n    if instr(message$, "_QuitRequested") break\nloop\nexit\n')
        _, out = run(qor, work, text, "waitfile drawn\nsync\npainttime w 20\nclose w\n")
        found = re.search(r"painttime w = ([0-9.]+) ms", out)
        print(f"repaint of 10000 line records: {found.group(1) if found else '?'} ms")


if __name__ == "__main__":
    main()
