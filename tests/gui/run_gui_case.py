#!/usr/bin/env python3
"""Runs one GUI test case under Qt's offscreen platform and compares what it
did with what it should do.

A case is named by its path without extension, <dir>/<case>, and made of:
  <case>.qor     the program; by default run as `qor <case>.qor`
  <case>.script  optional: the harness actions played against the running
                 program (QOR_TEST_SCRIPT; see README)
  <case>.args    optional: the command-line words, one per line, instead of
                 the default; "{prog}" stands for the program's file name
  <case>.sh      optional: a shell script run instead of qor, with $QOR set
                 to the interpreter (several programs, no display, ...)
  <case>.in      optional: standard input (default: empty)
  <case>.out     expected standard output (default: empty)
  <case>.err     expected standard error (default: empty)
  <case>.status  expected exit status (default: 0)
  <case>.files/  optional: files copied beside the program
Each case runs in a fresh temporary directory, with QT_QPA_PLATFORM=offscreen,
its own runtime directory (XDG_RUNTIME_DIR) and no desktop display; the
directory's path is written as {dir} in the expected output. A .sh case finds
the source tree (for the shipped examples) in $QOR_SOURCE_DIR.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from run_case import case_environment, command_for, compare, copy_case, normalised, read, run_in_session  # noqa: E402


def main():
    qor, case = os.path.abspath(sys.argv[1]), sys.argv[2]
    stem = os.path.basename(case)
    with tempfile.TemporaryDirectory(prefix="qor-gui-test-") as work:
        work = os.path.realpath(work)
        copy_case(case, work, (".qor", ".sh", ".script"))
        runtime = os.path.join(work, ".run")
        os.mkdir(runtime, 0o700)
        source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        env = dict(case_environment(work, qor), QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                   QOR_SOURCE_DIR=source)
        for var in ("QOR_TEST_SCRIPT", "QT_STYLE_OVERRIDE"):
            env.pop(var, None)
        if os.path.exists(case + ".script"):
            env["QOR_TEST_SCRIPT"] = stem + ".script"
        result = run_in_session(command_for(case, qor), work, env, read(case + ".in"))
        if result is None:
            print(f"FAIL {case}: timed out")
            return 1
        stdout, stderr, status = result
        return compare(case, normalised(stdout, work), normalised(stderr, work), status)


if __name__ == "__main__":
    sys.exit(main())
