#!/bin/sh
# Runs the benchmark suite: installs what is missing (the build tools and the
# peers Lua 5.4, Python 3, Brandy and bwBASIC, all from Debian), builds qor
# with optimisation in build-bench/, and runs bench/run.py, which prints the
# table and fails when a result line differs. Options go to bench/run.py
# (tools/bench.sh --help lists them).
set -e
cd "$(dirname "$0")/.."

PACKAGES="cmake g++ make bison flex libncurses-dev python3 lua5.4 brandy bwbasic"

missing=""
for p in $PACKAGES; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q $missing
fi

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j "$(nproc)" --target qor
exec /usr/bin/python3 bench/run.py --qor build-bench/qor "$@"
