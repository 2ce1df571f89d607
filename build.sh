#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds, and then either runs the tests
# ("./build.sh test") or starts the editor on the example model ("./build.sh run").
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-test}

packages=(cmake g++ make qtbase5-dev qtbase5-dev-tools)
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
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
    ;;
run)
    exec build/shell/quorvel-editor "$PWD/example/starter.qv"
    ;;
*)
    echo "usage: $0 [test|run]" >&2
    exit 2
    ;;
esac
