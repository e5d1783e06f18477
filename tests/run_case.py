#!/usr/bin/env python3
"""Runs one program test case and compares what it did with what it should do.

A case is named by its path without extension, <dir>/<case>, and made of:
  <case>.qor     the program; by default run as `qor <case>.qor`
  <case>.args    optional: the command-line words, one per line, instead of
                 the default; "{prog}" stands for the program's file name
  <case>.sh      optional: a shell script run instead of qor, with $QOR set
                 to the interpreter (for binding, several programs, ...) and
                 $TESTS to the tests folder (for the shell pieces shared there)
  <case>.in      optional: standard input (default: empty)
  <case>.out     expected standard output (default: empty)
  <case>.err     expected standard error (default: empty)
  <case>.status  expected exit status (default: 0)
  <case>.files/  optional: files copied beside the program (libraries, data)
Each case runs in a fresh temporary directory holding copies of these files,
which is also its home folder (HOME; the XDG folders are the default ones
below it). In what a case prints, that directory reads {dir} and the
installed files of the configured prefix (QOR_TEST_PREFIX, at a line's end or
before /share/) {prefix}.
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


def copy_case(case, work, extensions):
    """Copies the case's files into the work directory."""
    stem = os.path.basename(case)
    for ext in extensions:
        if os.path.exists(case + ext):
            shutil.copy(case + ext, os.path.join(work, stem + ext))
    if os.path.isdir(case + ".files"):
        shutil.copytree(case + ".files", work, dirs_exist_ok=True)


def command_for(case, qor):
    """The command line of a case: its .sh script, its .args words or the program."""
    stem = os.path.basename(case)
    if os.path.exists(case + ".sh"):
        return ["sh", stem + ".sh"]
    if os.path.exists(case + ".args"):
        words = read(case + ".args").decode().split("\n")
        if words and words[-1] == "":
            words.pop()
        return [qor] + [w.replace("{prog}", stem + ".qor") for w in words]
    return [qor, stem + ".qor"]


def run_in_session(argv, work, env, stdin):
    """Runs the command in a session of its own, so that a hanging case is
    ended together with every interpreter a .sh script started. Gives
    (stdout, stderr, status as the shell sees it), or None on a timeout."""
    proc = subprocess.Popen(argv, cwd=work, env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            start_new_session=True)
    try:
        stdout, stderr = proc.communicate(stdin, timeout=60)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, 9)
        proc.communicate()
        return None
    status = proc.returncode if proc.returncode >= 0 else 128 - proc.returncode
    return stdout, stderr, status


def case_environment(work, qor):
    """The environment of a case: its directory as home, no desktop."""
    env = dict(os.environ, QOR=qor, LC_ALL="C", HOME=work,
               TESTS=os.path.dirname(os.path.abspath(__file__)))
    for var in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "XDG_CONFIG_HOME"):
        env.pop(var, None)
    return env


def normalised(output, work):
    """What a case printed, with its directory and the prefix as placeholders."""
    output = output.replace(work.encode(), b"{dir}")
    prefix = os.environ.get("QOR_TEST_PREFIX", "").rstrip("/")
    if prefix:
        for tail in (b"/share/", b"\n"):
            output = output.replace(prefix.encode() + tail, b"{prefix}" + tail)
    return output


def compare(case, stdout, stderr, status):
    """Compares a run with the case's expectations; 0 when they agree."""
    want_status = int(read(case + ".status", b"0").strip() or b"0")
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


def main():
    qor, case = os.path.abspath(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="qor-test-") as work:
        work = os.path.realpath(work)
        copy_case(case, work, (".qor", ".sh"))
        env = case_environment(work, qor)
        result = run_in_session(command_for(case, qor), work, env, read(case + ".in"))
        if result is None:
            print(f"FAIL {case}: timed out")
            return 1
        stdout, stderr, status = result
        return compare(case, normalised(stdout, work), normalised(stderr, work), status)


if __name__ == "__main__":
    sys.exit(main())
