#!/usr/bin/env bash
# Fuzzes the save-file reader with libFuzzer.
#   tests/fuzz/run-nrbf-fuzz.sh SECONDS [JOBS]
# Configures and builds build/fuzz with clang (ASan + UBSan + libFuzzer) when
# needed, seeds the corpus with the NRBF samples of the shared folder and the
# kept regressions, and runs for SECONDS (in JOBS parallel jobs, default 1).
# The corpus grows in build/fuzz/corpus; a crashing input lands in
# build/fuzz/artifacts: copy it to tests/fuzz/regressions/<name>.bin, which
# the normal suite replays (data_tests, FuzzRegressions).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:?usage: run-nrbf-fuzz.sh SECONDS [JOBS]}
jobs=${2:-1}
shared=${REVERSI_SHARED_DIR:-$(pwd)/../shared}
build=build/fuzz
if [[ ! -f $build/build.ninja ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DREVERSI_SANITIZE=ON -DREVERSI_FUZZ=ON -DREVERSI_BENCH=OFF \
    -DREVERSI_SHARED_DIR="$shared" >/dev/null
fi
cmake --build "$build" --target nrbf_fuzz >/dev/null
mkdir -p "$build/corpus" "$build/seeds" "$build/artifacts"
for f in "$shared"/data/nrbf/*.dat "$shared"/data/nrbf/variants/*.dat \
         "$shared"/data/nrbf/hostile/*.dat tests/fuzz/regressions/*.bin; do
  [[ -f $f ]] && cp -f "$f" "$build/seeds/"
done
root=$(pwd)
args=(-max_total_time="$seconds" -max_len=4096 -timeout=5 -rss_limit_mb=1024
      -malloc_limit_mb=64 -dict="$root/tests/fuzz/nrbf.dict" -print_final_stats=1
      -artifact_prefix="$root/$build/artifacts/")
if [[ $jobs -gt 1 ]]; then
  args+=(-jobs="$jobs" -workers="$jobs")  # each job logs to build/fuzz/fuzz-N.log
fi
cd "$build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ./nrbf_fuzz "${args[@]}" corpus seeds
