#!/bin/sh
# The text editor's benchmark (bench/gui_textedit.cpp): builds qor's GUI
# module with optimisation in build-bench/, compiles the benchmark against
# it and runs it offscreen.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j "$(nproc)" --target qorgui
g++ -std=c++20 -O2 -fPIC -I. bench/gui_textedit.cpp -o build-bench/textedit-bench \
    $(pkg-config --cflags --libs Qt6Widgets Qt6Test) -Lbuild-bench -lqorgui -Wl,-rpath,"$PWD/build-bench"
exec build-bench/textedit-bench
