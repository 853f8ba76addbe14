#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in Release,
# once under AddressSanitizer + UndefinedBehaviorSanitizer, short fuzz runs
# of the save-file, WTHOR and weight-file readers, and the threaded suites under ThreadSanitizer;
# first the checks of formatting, names and layers.
# Ends with one summary line.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

passed=0
failed=0
stage_start=$SECONDS
stage_done() {  # stage_done NAME: how long the stage took, for the build-time budget
  echo "== $1 took $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}
configure() {  # configure DIR CMAKE-ARGS...
  local dir=$1; shift
  echo "== configure $dir"
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
}
run_tests() {  # run_tests DIR CTEST-ARGS...
  local dir=$1; shift
  echo "== test $dir"
  local log
  log=$(mktemp)
  local status=0
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" 2>&1 | tee "$log" || status=1
  local line
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  rm -f "$log"
  if [[ -n "$line" ]]; then
    local total fail
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    fail=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
    passed=$((passed + total - fail))
    failed=$((failed + fail))
  elif [[ $status -ne 0 ]]; then
    failed=$((failed + 1))
  fi
  return 0
}

# The formatting of the C++ sources (scripts/check-format.sh), type names
# defined once (check-names.sh), includes that follow the layers
# (check-layers.sh), no literal position, size, colour or text in the
# screens built from layouts (check-layout-literals.sh).
for check in format names layers layout-literals; do
  echo "== $check"
  if "scripts/check-$check.sh"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
stage_done checks

configure build/release -DCMAKE_BUILD_TYPE=Release
echo "== build build/release"
cmake --build build/release -j "$jobs"
stage_done "release build"
run_tests build/release
stage_done "release tests"

# The sanitizer builds at -O1 with line tables only: about 40% less compile
# time than -O2 -g, and their reports still name file and line.
sanitizer_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
                 -DREVERSI_BENCH=OFF)
configure build/asan "${sanitizer_flags[@]}" -DREVERSI_SANITIZE=ON
echo "== build build/asan"
cmake --build build/asan -j "$jobs"
stage_done "asan build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  run_tests build/asan -LE no-sanitize
stage_done "asan tests"

# The save-file reader, the WTHOR reader and the weight checks under
# libFuzzer: a small separate clang build of the fuzz targets alone
# (build/fuzz), run for 20 s, 10 s and 10 s from their samples and the kept
# regressions. Longer runs: tests/fuzz/run-fuzz.sh TARGET SECONDS [JOBS].
for fuzz in nrbf:20 wthor:10 weights:10; do
  echo "== fuzz ${fuzz%%:*} (${fuzz##*:} s)"
  if tests/fuzz/run-fuzz.sh "${fuzz%%:*}" "${fuzz##*:}" >"build/fuzz-${fuzz%%:*}.log" 2>&1; then
    passed=$((passed + 1))
  else
    tail -40 "build/fuzz-${fuzz%%:*}.log"
    failed=$((failed + 1))
  fi
done
stage_done fuzz

configure build/tsan "${sanitizer_flags[@]}" -DREVERSI_TSAN=ON
# Only the test programs with cases labelled `threads` (listed by CMake).
mapfile -t thread_tests < <(grep -v '^$' build/tsan/thread-tests.txt || true)
if [[ ${#thread_tests[@]} -gt 0 ]]; then
  echo "== build build/tsan (${thread_tests[*]})"
  cmake --build build/tsan -j "$jobs" --target "${thread_tests[@]}"
  stage_done "tsan build"
  TSAN_OPTIONS=halt_on_error=1 run_tests build/tsan -L threads
  stage_done "tsan tests"
fi

echo "summary: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
