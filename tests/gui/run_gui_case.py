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
import shutil
import subprocess
import sys
import tempfile
import difflib


def read(path, default=b""):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return default


def show_diff(what, expected, actual):
    exp = expected.decode("utf-8", "replace").splitlines(keepends=True)
    act = actual.decode("utf-8", "replace").splitlines(keepends=True)
    sys.stdout.write(f"--- {what} differs:\n")
    sys.stdout.writelines(difflib.unified_diff(exp, act, "expected", "actual"))
    if exp == act:
        sys.stdout.write(f"(only in bytes: expected {expected!r}, got {actual!r})\n")


def main():
    qor, case = os.path.abspath(sys.argv[1]), sys.argv[2]
    stem = os.path.basename(case)
    with tempfile.TemporaryDirectory(prefix="qor-gui-test-") as work:
        work = os.path.realpath(work)
        for ext in (".qor", ".sh", ".script"):
            if os.path.exists(case + ext):
                shutil.copy(case + ext, os.path.join(work, stem + ext))
        if os.path.isdir(case + ".files"):
            shutil.copytree(case + ".files", work, dirs_exist_ok=True)
        runtime = os.path.join(work, ".run")
        os.mkdir(runtime, 0o700)
        source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        env = dict(os.environ, QOR=qor, LC_ALL="C", QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                   HOME=work, QOR_SOURCE_DIR=source)
        for var in ("DISPLAY", "WAYLAND_DISPLAY", "QOR_TEST_SCRIPT", "QT_STYLE_OVERRIDE"):
            env.pop(var, None)
        if os.path.exists(case + ".script"):
            env["QOR_TEST_SCRIPT"] = stem + ".script"
        if os.path.exists(case + ".sh"):
            argv = ["sh", stem + ".sh"]
        elif os.path.exists(case + ".args"):
            words = read(case + ".args").decode().split("\n")
            if words and words[-1] == "":
                words.pop()
            argv = [qor] + [w.replace("{prog}", stem + ".qor") for w in words]
        else:
            argv = [qor, stem + ".qor"]
        try:
            run = subprocess.run(argv, cwd=work, env=env, input=read(case + ".in"),
                                 capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            print(f"FAIL {case}: timed out")
            return 1
        status = run.returncode if run.returncode >= 0 else 128 - run.returncode
        want_status = int(read(case + ".status", b"0").strip() or b"0")
        here = work.encode()
        stdout, stderr = run.stdout.replace(here, b"{dir}"), run.stderr.replace(here, b"{dir}")
        failed = False
        if stdout != read(case + ".out"):
            show_diff("standard output", read(case + ".out"), stdout)
            failed = True
        if stderr != read(case + ".err"):
            show_diff("standard error", read(case + ".err"), stderr)
            failed = True
        if status != want_status:
            print(f"--- exit status: expected {want_status}, got {status}")
            failed = True
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
