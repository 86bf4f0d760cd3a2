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
# The file readers under libFuzzer for a minute each, side by side and while the normal build runs; their
# closing lines are shown before its tests, so that the test summaries close the output. README.md tells
# how to run it longer.
echo "=== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
# libFuzzer reports every new input it keeps: that goes to a log, of which the closing lines are shown; a
# finding fails the run with the whole report.
fuzz_pids=()
fuzz_targets=()
trap 'kill "${fuzz_pids[@]}" 2>/dev/null || true' EXIT
fuzz_start() {
  local target=$1 corpus=$2
  mkdir -p "build/fuzz/corpus/$corpus"
  "build/fuzz/fuzz/$target" -max_total_time=60 -print_final_stats=1 \
    "build/fuzz/corpus/$corpus" "fuzz/corpus/$corpus" >"build/fuzz/$target.log" 2>&1 &
  fuzz_pids+=($!)
  fuzz_targets+=("$target")
}
fuzz_report() {
  local failed=0 i
  for i in "${!fuzz_pids[@]}"; do
    local log=build/fuzz/${fuzz_targets[$i]}.log
    if wait "${fuzz_pids[$i]}"; then
      tail -n 12 "$log"
    else
      cat "$log"
      echo "${fuzz_targets[$i]} found a failing input (above)"
      failed=1
    fi
  done
  fuzz_pids=()
  fuzz_targets=()
  return "$failed"
}
fuzz_start fuzz_result_file result-file
fuzz_start fuzz_input_file input-file
for preset in dev dev-asan release; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "${#fuzz_pids[@]}" -gt 0 ]; then
    echo "=== fuzz results"
    fuzz_report
  fi
  ctest --preset "$preset" -j "$jobs"
done
