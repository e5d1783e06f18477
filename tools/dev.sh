#!/bin/sh
# Sets up a Debian machine for qor, builds it, and runs a program or the tests.
#   tools/dev.sh run [FILE]   build, then run FILE (default examples/hello.qor)
#   tools/dev.sh test         build normally and with sanitizers, run all tests
set -e
cd "$(dirname "$0")/.."

PACKAGES="cmake g++ make bison flex libncurses-dev locales qt6-base-dev qt6-image-formats-plugins qt6-multimedia-dev poppler-utils fonts-dejavu-core zip unzip python3 libgtest-dev tmux
    desktop-file-utils libxml2-utils man-db dpkg-dev file shared-mime-info xvfb x11-utils"

install_packages() {
    missing=""
    for p in $PACKAGES; do
        dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q $missing
}

build() {  # build DIR [cmake options]
    dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

case "${1:-run}" in
run)
    install_packages
    build build
    shift || true
    ./build/qor "${1:-examples/hello.qor}"
    ;;
test)
    install_packages
    failed=0
    build build
    (cd build && ctest --output-on-failure -j "$(nproc)") || failed=1
    build build-sanitize -DQOR_SANITIZE=ON
    # Commands and global symbols live until the process ends: no leak report.
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -j "$(nproc)") || failed=1
    exit $failed
    ;;
*)
    echo "usage: tools/dev.sh run [FILE] | test" >&2
    exit 2
    ;;
esac
