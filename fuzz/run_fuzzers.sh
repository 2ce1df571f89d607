#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs them all at
# once, each for the given number of seconds (default 60). Fails when any
# target found a crash, a sanitizer report, an input that takes more than
# 2 s, or an allocation above 2 GB. Every failing input is kept under
# tests/fixtures/fuzz/<reader>/, where the regression test replays it.
# QV_FUZZ_BUILD_DIR names another build folder; QV_FUZZ_TARGETS, a list of
# target names (data, convert_control_324, ...), runs only those.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$PWD
build=${QV_FUZZ_BUILD_DIR:-$root/build-fuzz}

packages=(cmake make clang libclang-rt-14-dev qtbase5-dev qtbase5-dev-tools)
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

mkdir -p "$build"
# Debug keeps Qt's own index checks, which stop the run; -O1 keeps it fast.
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DQV_FUZZ=ON -DQV_BUILD_TESTS=OFF >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)" --target fuzzers

fixtures=$root/tests/fixtures
# One whole-set input (see reader_runs.h): starter, data, forecast and
# control file and the side files qv3.par, ProfileValues.qv and
# runnumber.qv, separated by one line; a file not found is left empty.
set_input() {
    local f first=1
    for f in "$@"; do
        [ $first -eq 1 ] || printf '\n#==== next file ====\n'
        first=0
        [ -f "$f" ] && cat "$f"
    done
    return 0
}

# The seed inputs of one reader, made afresh from the fixtures.
make_seeds() {
    local reader=$1 out=$2
    rm -rf "$out"
    mkdir -p "$out"
    case "$reader" in
    data) cp -r "$fixtures/data/." "$out/" ;;
    forecast) cp -r "$fixtures/forecast/." "$out/" ;;
    data_324) cp -r "$fixtures/legacy/data/." "$out/" ;;
    forecast_324) cp -r "$fixtures/legacy/forecast/." "$out/" ;;
    # The conversion reads each input as that file of the rich 3.24 model
    # (see conversion_runs.h): the model's own file and the 3.24 fixtures.
    convert_data_324)
        cp "$fixtures/legacy/models/rich/data.dat" "$out/model-data.dat"
        cp -r "$fixtures/legacy/data/." "$out/"
        ;;
    convert_control_324)
        cp "$fixtures/legacy/models/rich/control.ctl" "$out/model-control.ctl"
        cp -r "$fixtures/legacy/control/." "$out/"
        ;;
    convert_forecast_324)
        cp "$fixtures/legacy/models/rich/forecast.qv" "$out/model-forecast.qv"
        cp -r "$fixtures/legacy/forecast/." "$out/"
        ;;
    starter)
        local f n=0
        while IFS= read -r f; do
            n=$((n + 1))
            cp "$f" "$out/$n-$(basename "$f")"
        done < <(find "$fixtures" -name 'starter*.qv')
        ;;
    control)
        # Each control file in every model shape (see reader_runs.h).
        local f k
        while IFS= read -r f; do
            for k in 0 1 2 3; do
                { printf '#shape %s\r\n' "$k"; cat "$f"; } >"$out/shape$k-$(basename "$f")"
            done
        done < <(find "$fixtures/control" -name '*.ctl')
        ;;
    control_324)
        # Each 3.24 control file in both model shapes (see legacy_runs.h).
        local f k
        while IFS= read -r f; do
            for k in 0 1; do
                { printf '#shape %s\r\n' "$k"; cat "$f"; } >"$out/shape$k-$(basename "$f")"
            done
        done < <(find "$fixtures/legacy/control" -name '*.ctl')
        ;;
    set)
        # Every model directory of the fixtures as one input, with its side
        # files, and the fixture files that fit together.
        local starter dir n=0
        while IFS= read -r starter; do
            dir=$(dirname "$starter")
            n=$((n + 1))
            set_input "$starter" "$(ls "$dir"/*.dat 2>/dev/null | head -1)" \
                "$dir/forecast.qv" "$(ls "$dir"/*.ctl 2>/dev/null | head -1)" \
                "$dir/qv3.par" "$dir/ProfileValues.qv" "$dir/runnumber.qv" \
                >"$out/set$n-$(basename "$dir")"
        done < <(find "$fixtures" -name starter.qv)
        set_input "$fixtures/starter/starter_330.qv" "$fixtures/data/small.dat" \
            "$fixtures/forecast/forecast.qv" "$fixtures/control/one_pattern.ctl" >"$out/set-small"
        set_input "$fixtures/starter/starter_330.qv" "$fixtures/control/full/full.dat" \
            "$fixtures/forecast/forecast.qv" "$fixtures/control/full/full.ctl" >"$out/set-full"
        ;;
    esac
}

# Scratch files on a memory file system when there is one: no disk syncs.
scratch=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
export TMPDIR=$scratch
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"

readers=()
for bin in "$build"/fuzz/fuzz_*; do
    [ -f "$bin" ] && [ -x "$bin" ] && readers+=("$(basename "$bin" | sed 's/^fuzz_//')")
done
if [ -n "${QV_FUZZ_TARGETS:-}" ]; then
    chosen=()
    for reader in "${readers[@]}"; do
        [[ " $QV_FUZZ_TARGETS " == *" $reader "* ]] && chosen+=("$reader")
    done
    readers=("${chosen[@]}")
fi

pids=()
for reader in "${readers[@]}"; do
    corpus=$build/corpus/$reader
    seeds=$build/seeds/$reader
    artifacts=$build/artifacts/$reader
    regressions=$fixtures/fuzz/$reader
    mkdir -p "$corpus" "$artifacts"
    rm -f "$artifacts"/*
    make_seeds "$reader" "$seeds"
    dirs=("$corpus" "$seeds")
    [ -d "$regressions" ] && dirs+=("$regressions")
    # A fixed seed makes a shorter run explore a prefix of a longer one, so
    # a run checked here for longer cannot fail by chance in CI.
    "$build/fuzz/fuzz_$reader" -seed="${QV_FUZZ_SEED:-1}" \
        -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=2 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "${dirs[@]}" \
        >"$build/$reader.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!readers[@]}"; do
    reader=${readers[$i]}
    log=$build/$reader.log
    status=0
    wait "${pids[$i]}" || status=$?
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || true)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    corp=$(grep -o 'corp: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    found=("$build/artifacts/$reader"/*)
    [ -e "${found[0]}" ] || found=()
    verdict=ok
    if [ "$status" -ne 0 ] || [ ${#found[@]} -gt 0 ]; then
        verdict="FAILED (exit $status)"
        failed=1
    fi
    printf '%-20s %8s execs  cov %6s  ft %6s  corpus %5s  %s\n' \
        "$reader" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$verdict"
    # The conversion's targets count the inputs read whole and converted.
    grep -o '[0-9]* of [0-9]* inputs reached the conversion' "$log" | tail -1 | sed 's/^/    /' || true
    if [ "$verdict" != ok ]; then
        grep -E '^==[0-9]+==.*ERROR|^SUMMARY|runtime error|flood of boxes|conversion check failed|ALARM|out-of-memory' "$log" \
            | head -5 | sed 's/^/    /' || true
        echo "    log: $log"
        mkdir -p "$fixtures/fuzz/$reader"
        for f in "${found[@]}"; do
            cp "$f" "$fixtures/fuzz/$reader/"
            echo "    kept: tests/fixtures/fuzz/$reader/$(basename "$f")"
        done
    fi
done
exit $failed
