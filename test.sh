#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in Release,
# once under AddressSanitizer + UndefinedBehaviorSanitizer, a short fuzz run
# of the save-file reader, and the threaded suites under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
build() {  # build DIR CMAKE-ARGS...
  local dir=$1; shift
  echo "== configure $dir"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  echo "== build $dir"
  cmake --build "$dir" -j "$jobs"
}
run_tests() {  # run_tests DIR CTEST-ARGS...
  local dir=$1; shift
  echo "== test $dir"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@"
}

build build/release -DCMAKE_BUILD_TYPE=Release
run_tests build/release

build build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREVERSI_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_tests build/asan -LE no-sanitize

# The save-file reader under libFuzzer: a small separate clang build of the
# fuzz target alone (build/fuzz), run for 20 s from the NRBF samples and the
# kept regressions. Longer runs: tests/fuzz/run-nrbf-fuzz.sh SECONDS [JOBS].
echo "== fuzz the save-file reader (20 s)"
tests/fuzz/run-nrbf-fuzz.sh 20 >build/fuzz-nrbf.log 2>&1 || { tail -40 build/fuzz-nrbf.log; exit 1; }

build build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREVERSI_TSAN=ON
TSAN_OPTIONS=halt_on_error=1 run_tests build/tsan -L threads
