#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in Release,
# once under AddressSanitizer + UndefinedBehaviorSanitizer, and the threaded
# suites under ThreadSanitizer.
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

build build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREVERSI_TSAN=ON
TSAN_OPTIONS=halt_on_error=1 run_tests build/tsan -L threads
