#!/usr/bin/env bash
# Fuzzes one reader with libFuzzer.
#   tests/fuzz/run-fuzz.sh TARGET SECONDS [JOBS]
# TARGET is nrbf (the save-file reader), wthor (the WTHOR reader) or weights
# (the weight-file checks and a search with what they accept).
# Configures and builds build/fuzz with clang (ASan + UBSan + libFuzzer) when
# needed, seeds the corpus with the target's samples from the shared folder
# and the kept regressions, and runs for SECONDS (in JOBS parallel jobs,
# default 1). The corpus grows in build/fuzz/corpus-TARGET; a crashing input
# lands in build/fuzz/artifacts: copy an NRBF one to
# tests/fuzz/regressions/<name>.bin, which the normal suite replays
# (data_tests, FuzzRegressions).
set -euo pipefail
cd "$(dirname "$0")/../.."
target=${1:?usage: run-fuzz.sh nrbf|wthor|weights SECONDS [JOBS]}
seconds=${2:?usage: run-fuzz.sh nrbf|wthor|weights SECONDS [JOBS]}
jobs=${3:-1}
shared=${REVERSI_SHARED_DIR:-$(pwd)/../shared}
build=build/fuzz
if [[ ! -f $build/build.ninja ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DREVERSI_SANITIZE=ON -DREVERSI_FUZZ=ON -DREVERSI_BENCH=OFF \
    -DREVERSI_SHARED_DIR="$shared" >/dev/null
fi
if ! cmake --build "$build" --target "${target}_fuzz" >"$build/build-$target.log" 2>&1; then
  tail -30 "$build/build-$target.log"
  echo "run-fuzz.sh: the build of ${target}_fuzz failed (whole log: $build/build-$target.log)" >&2
  exit 1
fi
seeds=$build/seeds-$target
corpus=$build/corpus-$target
mkdir -p "$corpus" "$seeds" "$build/artifacts"
root=$(pwd)
args=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -print_final_stats=1
      -artifact_prefix="$root/$build/artifacts/$target-")
case $target in
  nrbf)
    for f in "$shared"/data/nrbf/*.dat "$shared"/data/nrbf/variants/*.dat \
             "$shared"/data/nrbf/hostile/*.dat tests/fuzz/regressions/*.bin; do
      [[ -f $f ]] && cp -f "$f" "$seeds/"
    done
    args+=(-max_len=4096 -malloc_limit_mb=64 -dict="$root/tests/fuzz/nrbf.dict") ;;
  wthor)
    # The first games of two real databases, with their headers.
    for year in 1977 1990; do
      f=$shared/data/wthor/WTH_$year.wtb
      [[ -f $f ]] && head -c $((16 + 68 * 8)) "$f" >"$seeds/WTH_$year.head"
    done
    args+=(-max_len=8192 -malloc_limit_mb=64) ;;
  weights)
    # Each run checks a 12 MB image, and some build a computer player.
    printf '\0\0\0\0\0\0\200\177' >"$seeds/inf-at-0"
    printf '\044\0\0\0\0\0\200\077' >"$seeds/one-at-4-and-play"
    args+=(-max_len=256 -malloc_limit_mb=512) ;;
  *) echo "unknown target: $target" >&2; exit 2 ;;
esac
if [[ $jobs -gt 1 ]]; then
  args+=(-jobs="$jobs" -workers="$jobs")  # each job logs to build/fuzz/fuzz-N.log
fi
cd "$build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "./${target}_fuzz" "${args[@]}" "$root/$corpus" "$root/$seeds"
