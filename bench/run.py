#!/usr/bin/env python3
"""Runs the benchmark programs of this folder for qor and its peers.

Every benchmark exists once per language (NAME.qor, NAME.lua, NAME.py,
NAME.bbc for Brandy, NAME.bas for bwBASIC) and prints one result line that
starts with its name. The runs alternate between the interpreters: for each
benchmark, round after round, every interpreter runs once. The table shows
the median wall time, the peak resident memory and the ratio qor/peer; the
run fails when a peer's result line differs from qor's, or when qor's own
result lines differ between runs.
"""

import argparse
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# The order of the table: the eight Rugg/Feldman programs, the others, then
# the shapes of real programs (calls, recursion, dispatch, strings, 2-D
# arrays and a mixed report).
BENCHMARKS = ["bm1", "bm2", "bm3", "bm4", "bm5", "bm6", "bm7", "bm8",
              "sieve", "fib", "strings", "bubble", "fileio", "startup",
              "calls", "recurse", "dispatch", "scan", "matrix", "report"]

# name, file suffix, command before the file name, extra environment
PEERS = [
    ("lua5.4", ".lua", ["lua5.4"], {}),
    ("python3", ".py", ["/usr/bin/python3"], {}),
    # Debian's Brandy is the SDL build; without a display its text goes
    # nowhere, so the programs send their result line through OSBYTE 43,
    # which writes to the controlling terminal (standard output).
    ("brandy", ".bbc", ["brandy", "-quit"], {"SDL_VIDEODRIVER": "dummy"}),
    ("bwbasic", ".bas", ["bwbasic"], {}),
]


class Failure(Exception):
    pass


def build_measure(workdir):
    """Compiles the launcher that times a program and reads its peak memory."""
    exe = os.path.join(workdir, "measure")
    subprocess.run(["cc", "-O2", "-o", exe, os.path.join(HERE, "measure.c")], check=True)
    return exe


def run_once(measure, argv, env, rundir, timeout):
    """Runs one program; returns (seconds, peak KB, exit status, stdout)."""
    out_path = os.path.join(rundir, ".stdout")
    report = subprocess.run([measure, str(int(timeout)), out_path] + argv, cwd=rundir, env=env,
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, check=True).stdout
    seconds, kb, status = report.split()
    if float(seconds) >= timeout:
        raise Failure("%s: timed out after %d s" % (" ".join(argv), timeout))
    with open(out_path, "rb") as f:
        text = f.read().decode("latin-1")
    for name in os.listdir(rundir):  # files a benchmark left behind
        os.remove(os.path.join(rundir, name))
    return float(seconds), int(kb), int(status), text


def result_line(name, text):
    """The last output line that starts with the benchmark's name."""
    found = None
    for line in text.replace("\r", "\n").split("\n"):
        line = line.strip()
        if line == name or line.startswith(name + " "):
            found = " ".join(line.split())
    return found


def parse_args():
    p = argparse.ArgumentParser(description="Benchmarks of qor against its peers.")
    p.add_argument("--qor", default=os.path.join(HERE, "..", "build-bench", "qor"),
                   help="the qor interpreter (default build-bench/qor)")
    p.add_argument("--runs", type=int, default=5, help="runs of each program (default 5)")
    p.add_argument("--slow-runs", type=int, default=1,
                   help="runs of each bwBASIC program that takes over a second, as it is far slower (default 1)")
    p.add_argument("--only", default="", help="comma-separated benchmarks to run (default all)")
    p.add_argument("--peers", default="", help="comma-separated peers to run (default all)")
    p.add_argument("--timeout", type=float, default=900, help="seconds allowed for one run")
    return p.parse_args()


def select(names, wanted, what):
    if not wanted:
        return names
    chosen = [w for w in wanted.split(",") if w]
    for w in chosen:
        if w not in names:
            sys.exit("unknown %s '%s' (known: %s)" % (what, w, ", ".join(names)))
    return [n for n in names if n in chosen]


def fmt_time(seconds):
    return "%.1f" % (seconds * 1000) if seconds < 10 else "%.0f" % (seconds * 1000)


def main():
    args = parse_args()
    qor = os.path.abspath(args.qor)
    if not os.access(qor, os.X_OK):
        sys.exit("no qor interpreter at %s (build it, or give --qor)" % qor)
    benchmarks = select(BENCHMARKS, args.only, "benchmark")
    peer_names = select([p[0] for p in PEERS], args.peers, "peer")
    peers = [p for p in PEERS if p[0] in peer_names]
    for name, _, argv, _ in peers:
        if shutil.which(argv[0]) is None:
            sys.exit("peer %s is not installed (tools/bench.sh installs it)" % name)

    interpreters = [("qor", ".qor", [qor], {})] + peers
    names = [i[0] for i in interpreters]
    times = {}    # (benchmark, interpreter) -> [seconds]
    memory = {}   # (benchmark, interpreter) -> [KB]
    problems = []
    workdir = tempfile.mkdtemp(prefix="qor-bench-")
    rundir = os.path.join(workdir, "run")
    os.mkdir(rundir)
    try:
        measure = build_measure(workdir)
        for bench in benchmarks:
            reference = None
            rounds = max(args.runs, args.slow_runs)
            for r in range(rounds):
                for name, suffix, argv, extra_env in interpreters:
                    runs = args.runs
                    if name == "bwbasic":
                        # bwBASIC runs its slow programs fewer times; the
                        # quick ones (start-up) as often as the others.
                        first = times.get((bench, name), [0.0])[0]
                        runs = args.runs if r > 0 and first < 1.0 else args.slow_runs
                    if r >= runs:
                        continue
                    program = os.path.join(HERE, bench + suffix)
                    env = dict(os.environ, **extra_env)
                    try:
                        secs, kb, status, text = run_once(measure, argv + [program], env, rundir, args.timeout)
                    except Failure as e:
                        problems.append("%s: %s" % (bench, e))
                        continue
                    line = result_line(bench, text)
                    if status != 0 and name != "bwbasic":  # bwBASIC always ends with 0
                        problems.append("%s/%s: exit status %d" % (bench, name, status))
                    if name == "qor" and reference is None:
                        reference = line
                    if line is None or line != reference:
                        problems.append("%s/%s: result line %r differs from qor's %r"
                                        % (bench, name, line, reference))
                    times.setdefault((bench, name), []).append(secs)
                    memory.setdefault((bench, name), []).append(kb)
                print("  %s round %d done" % (bench, r + 1), file=sys.stderr, flush=True)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)

    report(benchmarks, names, times, memory)
    if problems:
        print("\nFAILED:")
        for p in problems:
            print("  " + p)
        return 1
    return 0


def median(values):
    return statistics.median(values) if values else None


def report(benchmarks, names, times, memory):
    peers = names[1:]
    print("\nMedian wall time in ms (runs, at most: %s), and the ratio qor/peer:" %
          ", ".join("%s %d" % (n, max((len(times.get((b, n), [])) for b in benchmarks), default=0))
                    for n in names))
    header = "%-9s" % "benchmark" + "".join("%10s" % n for n in names) + \
             "".join("%12s" % ("qor/" + p.replace("python3", "py3").replace("lua5.4", "lua")) for p in peers)
    print(header)
    ratios = {p: [] for p in peers}
    for b in benchmarks:
        q = median(times.get((b, "qor"), []))
        row = "%-9s" % b
        for n in names:
            m = median(times.get((b, n), []))
            row += "%10s" % (fmt_time(m) if m is not None else "-")
        for p in peers:
            m = median(times.get((b, p), []))
            if q and m:
                ratios[p].append((b, q / m))
                row += "%12.2f" % (q / m)
            else:
                row += "%12s" % "-"
        print(row)
    row = "%-9s" % "geomean" + " " * (10 * len(names))
    for p in peers:
        values = [r for _, r in ratios[p]]
        row += "%12.2f" % math.exp(sum(math.log(v) for v in values) / len(values)) if values else "%12s" % "-"
    print(row)

    print("\nPeak memory in MB (largest resident set of the runs):")
    print("%-9s" % "benchmark" + "".join("%10s" % n for n in names))
    for b in benchmarks:
        row = "%-9s" % b
        for n in names:
            kb = memory.get((b, n))
            row += "%10s" % ("%.1f" % (max(kb) / 1024) if kb else "-")
        print(row)

    print("\nTargets:")
    for p in peers:
        if p == "lua5.4":
            continue
        slower = [b for b, r in ratios[p] if r >= 1]
        if ratios[p]:
            print("  faster than %-8s on every benchmark: %s" %
                  (p, "yes" if not slower else "no (" + ", ".join(slower) + ")"))
    if ratios.get("lua5.4"):
        values = [r for _, r in ratios["lua5.4"]]
        g = math.exp(sum(math.log(v) for v in values) / len(values))
        print("  within 1.5x of lua5.4 on the geometric mean: %s (%.2f)" % ("yes" if g <= 1.5 else "no", g))
        start = dict(ratios["lua5.4"]).get("startup")
        if start is not None:
            print("  start-up within 2x of lua5.4: %s (%.2f)" % ("yes" if start <= 2 else "no", start))
    kb = memory.get(("startup", "qor"))
    if kb:
        print("  start-up peak memory under 5 MB: %s (%.1f MB)" %
              ("yes" if max(kb) < 5 * 1024 else "no", max(kb) / 1024))
    print("  cores: %d" % os.cpu_count())


if __name__ == "__main__":
    sys.exit(main())
