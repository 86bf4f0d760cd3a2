#!/usr/bin/env bash
# Builds everything and runs every test, in the normal build, under the address and undefined-behaviour
# sanitizers and in the optimised release build, after the layer and format checks and a short fuzzing run of
# the two file readers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
# The layers first: the core, the platform, the window toolkit and the main windows' base each include only
# the layers below them (and the core names no control), and the window libraries only the ones they link.
echo "=== layers"
python3 scripts/check-layers.py
# Then the format: every tracked source as .clang-format has it. Each file that is not is named, and fails
# the run.
echo "=== format"
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror
# Every build is configured at once: each takes a few seconds of one core.
presets=(fuzz dev dev-asan release)
mkdir -p build
configure_pids=()
for preset in "${presets[@]}"; do
  cmake --preset "$preset" >"build/configure-$preset.log" 2>&1 &
  configure_pids+=($!)
done
for i in "${!presets[@]}"; do
  if ! wait "${configure_pids[$i]}"; then
    cat "build/configure-${presets[$i]}.log"
    echo "configuring ${presets[$i]} failed (above)"
    exit 1
  fi
done
# The file readers under libFuzzer for a minute each, side by side, built and run while the normal build
# runs; what they found is shown before its tests, so that the test summaries close the output. libFuzzer
# reports every new input it keeps: that goes to a log, of which the closing lines are shown; a finding fails
# the run with the whole report. README.md tells how to run it longer.
fuzz_one() {
  local target=$1 corpus=$2
  mkdir -p "build/fuzz/corpus/$corpus"
  "build/fuzz/fuzz/$target" -max_total_time=60 -print_final_stats=1 \
    "build/fuzz/corpus/$corpus" "fuzz/corpus/$corpus" >"build/fuzz/$target.log" 2>&1
}
# Exits with bit 1 set when the result-file reader found a failing input, bit 2 for the input-file reader,
# and 4 when the targets did not build.
fuzz_all() {
  trap 'kill $(jobs -p) 2>/dev/null; exit 143' TERM
  cmake --build --preset fuzz -j "$jobs" >build/fuzz-build.log 2>&1 || return 4
  fuzz_one fuzz_result_file result-file &
  local result=$!
  fuzz_one fuzz_input_file input-file &
  local input=$!
  local status=0
  wait "$result" || status=1
  wait "$input" || status=$((status | 2))
  return "$status"
}
fuzz_report() {
  local status=0
  wait "$fuzz_pid" || status=$?
  fuzz_pid=
  if [ "$status" -ge 4 ]; then
    cat build/fuzz-build.log
    echo "building the fuzz targets failed (above)"
    return 1
  fi
  local bit=1 target
  for target in fuzz_result_file fuzz_input_file; do
    if [ $((status & bit)) -ne 0 ]; then
      cat "build/fuzz/$target.log"
      echo "$target found a failing input (above)"
    else
      tail -n 12 "build/fuzz/$target.log"
    fi
    bit=2
  done
  [ "$status" -eq 0 ]
}
echo "=== fuzz (in the background)"
fuzz_all &
fuzz_pid=$!
trap '[ -z "${fuzz_pid:-}" ] || kill "$fuzz_pid" 2>/dev/null || true' EXIT
for preset in dev dev-asan release; do
  echo "=== $preset"
  cmake --build --preset "$preset" -j "$jobs"
  if [ -n "$fuzz_pid" ]; then
    echo "=== fuzz"
    fuzz_report
  fi
  ctest --preset "$preset" -j "$jobs"
done
