#!/usr/bin/env python3
"""Runs the examples of one page of docs/ and compares what they print with
what the page shows.

Fenced blocks of a page, by their info string:
  ```qor             a program; run as `qor prog.qor` in the page's folder
  ```qor file=NAME   a file the later examples use (a library, a data file),
                     written to the page's folder and not run
  ```qor gui         a GUI program; run under Qt's offscreen platform
  ```input           standard input of the program just before it
  ```output          what that program prints (standard output and standard
                     error in the order written); a program without an
                     output block is only compiled (`qor -check`), except
                     one with a screenshot, which must print nothing
  ```console         commands after "$ ", each run by sh in the page's folder
                     with qor on the PATH, each followed by what it prints
Other blocks (```text for the forms of a statement) are not run. A GUI
program with screenshot=FILE window=ID is run under the test harness, which
saves a screenshot of the window ID (to docs/FILE with --screenshots, which
is how the pictures of the pages are made) and then closes it.
Every page gets one fresh folder; its examples run in page order, so a file
written by one example is there for the next.
"""
import os
import re
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^```(\S*)(.*)$")


def blocks(text):
    """The fenced blocks of a page: (info, attributes, body, line number)."""
    found, lines, i = [], text.split("\n"), 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        if not m or not m.group(1):
            i += 1
            continue
        start, body = i + 1, []
        i += 1
        while i < len(lines) and lines[i] != "```":
            body.append(lines[i])
            i += 1
        attrs = dict(re.findall(r"(\w+)=(\S+)", m.group(2)))
        if "gui" in m.group(2).split():
            attrs["gui"] = "1"
        found.append((m.group(1), attrs, "\n".join(body) + "\n" if body else "", start))
        i += 1
    return found


def examples(text):
    """Groups each program with the input and output blocks after it."""
    result = []
    for info, attrs, body, line in blocks(text):
        if info in ("input", "output") and result and result[-1]["kind"] == "qor" \
                and info not in result[-1]:
            result[-1][info] = body
        elif info in ("qor", "console"):
            result.append({"kind": info, "attrs": attrs, "body": body, "line": line})
    return result


def run(argv, work, env, stdin=b"", shell=False):
    proc = subprocess.Popen(argv, cwd=work, env=env, shell=shell, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            start_new_session=True)
    try:
        out, _ = proc.communicate(stdin, timeout=30)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, 9)
        proc.communicate()
        return "(timed out after 30 s)\n"
    return out.decode("utf-8", "replace")


def console_steps(body):
    """(command, expected output) for each "$ " line of a console block."""
    steps = []
    for line in body.splitlines(keepends=True):
        if line.startswith("$ "):
            steps.append([line[2:].rstrip("\n"), ""])
        elif steps and steps[-1][0].endswith("\\"):
            steps[-1][0] = steps[-1][0][:-1] + line.rstrip("\n")
        elif steps:
            steps[-1][1] += line
    return steps


def harness_script(work, attrs, docs):
    target = os.path.join(docs, attrs["screenshot"]) if "--screenshots" in sys.argv \
        else os.path.join(work, "screenshot.png")
    path = os.path.join(work, "harness.script")
    with open(path, "w") as f:
        f.write(f"wait {attrs['window']}\nsync\ngrab {attrs['window']} {target}\nclose {attrs['window']}\n")
    return path


def check(example, work, env, qor, docs):
    """What went wrong with one example, or None."""
    attrs = example["attrs"]
    if example["kind"] == "console":
        for command, want in console_steps(example["body"]):
            got = run(command, work, env, shell=True)
            if got != want:
                return f"$ {command}\n--- expected:\n{want}--- got:\n{got}"
        return None
    if "file" in attrs:
        with open(os.path.join(work, attrs["file"]), "w") as f:
            f.write(example["body"])
        return None
    with open(os.path.join(work, "prog.qor"), "w") as f:
        f.write(example["body"])
    env = dict(env)
    if "gui" in attrs or "screenshot" in attrs:
        env["QT_QPA_PLATFORM"] = "offscreen"
    if "screenshot" in attrs:
        env["QOR_TEST_SCRIPT"] = harness_script(work, attrs, docs)
    if "output" not in example and "screenshot" not in attrs:
        got = run([qor, "-check", "prog.qor"], work, env)
        return None if "---Error" not in got else f"--- does not compile:\n{got}"
    got = run([qor, "prog.qor"], work, env, example.get("input", "").encode())
    want = example.get("output", "")
    if got != want:
        return f"--- expected:\n{want}--- got:\n{got}"
    if "screenshot" in attrs and not os.path.exists(env["QOR_TEST_SCRIPT"].replace("harness.script", "screenshot.png")) \
            and "--screenshots" not in sys.argv:
        return "--- the harness took no screenshot"
    return None


def main():
    qor, page = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    docs = os.path.dirname(page)
    with open(page, encoding="utf-8") as f:
        found = examples(f.read())
    failed = 0
    with tempfile.TemporaryDirectory(prefix="qor-docs-") as work:
        env = dict(os.environ, LC_ALL="C", XDG_RUNTIME_DIR=work,
                   PATH=os.path.dirname(qor) + os.pathsep + os.environ.get("PATH", ""))
        for var in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QOR_TEST_SCRIPT"):
            env.pop(var, None)
        for example in found:
            problem = check(example, work, env, qor, docs)
            if problem:
                failed += 1
                print(f"{os.path.basename(page)}:{example['line']}: example differs\n{problem}")
    if not found:
        print(f"{os.path.basename(page)}: no examples found")
        return 1
    print(f"{len(found) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
