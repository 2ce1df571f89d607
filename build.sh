#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds, and then either runs the tests
# ("./build.sh test") or starts the editor on a copy of the example model in
# build/example ("./build.sh run").
# The tests run three times over: the normal build, a build with AddressSanitizer
# and UBSan, and the fuzz targets for 60 s each (fuzz/run_fuzzers.sh).
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-test}
root=$PWD

# Said before the long build: the editor is a window and needs a screen.
if [ "$mode" = run ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] \
    && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: the editor needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
    exit 1
fi

# xvfb, xauth and a font draw the screenshots of pages and dialogs.
packages=(cmake g++ make qtbase5-dev qtbase5-dev-tools xvfb xauth fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

case "$mode" in
test)
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

    # Debug, so that Qt's own index checks stay on. Qt's offscreen plugin
    # leaks at exit; tests/lsan.supp names exactly that leak.
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON
    cmake --build build-asan -j"$jobs"
    (cd build-asan && QT_QPA_PLATFORM=offscreen \
        LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
        UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        ctest --output-on-failure -j"$jobs")

    fuzz/run_fuzzers.sh 60
    ;;
run)
    # The editor works on a copy, so that saves and runs leave example/ as shipped.
    if [ ! -e build/example/starter.qv ]; then
        mkdir -p build/example
        cp example/* build/example/
    fi
    exec build/shell/quorvel-editor "$PWD/build/example/starter.qv"
    ;;
*)
    echo "usage: $0 [test|run]" >&2
    exit 2
    ;;
esac
