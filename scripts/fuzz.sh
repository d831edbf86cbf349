#!/usr/bin/env bash
# Fuzzes the game's readers of outside input (fuzz/: the model loader, the settings store's
# reader, the program cache's reader, the sim's script lines, the save files) with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer. The targets are built with clang into
# build/fuzz, apart from the GCC build, and each runs for SECONDS from its seed corpus in
# fuzz/corpus/NAME (what it finds on the way is kept in build/fuzz/corpus/NAME, not in the tree).
# A crash, a sanitizer report, a leak, an input slower than 10 s or a run past 2 GB fails the
# run; the input that did it is kept in build/fuzz/artifacts/ and its report is printed.
#   bash scripts/fuzz.sh [SECONDS]                      every target, 60 s each by default
#   FUZZ_TARGETS="model sim_line" bash scripts/fuzz.sh 10   only these
#   JOBS=4 bash scripts/fuzz.sh                          at most four compile jobs
# Replaying a kept input: build/fuzz/fuzz_NAME build/fuzz/artifacts/NAME-crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if [[ ! "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "scripts/fuzz.sh: SECONDS must be a whole number from 1, got '$seconds'" >&2
  exit 2
fi
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [[ ! "$jobs" =~ ^[0-9]+$ ]] || [ "$jobs" -lt 1 ]; then
  echo "scripts/fuzz.sh: JOBS must be a whole number from 1, got '$jobs'" >&2
  exit 2
fi
bash scripts/deps.sh
build=build/fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

read -r -a targets <<<"${FUZZ_TARGETS:-$(tr '\n' ' ' <"$build/targets.txt")}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
if [ -x /usr/bin/llvm-symbolizer-14 ]; then export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14; fi
mkdir -p "$build/artifacts" "$build/logs"
total=0
crashed=()
for name in "${targets[@]}"; do
  exe="$build/fuzz_$name"
  if [ ! -x "$exe" ] || [ ! -d "fuzz/corpus/$name" ]; then
    echo "scripts/fuzz.sh: no target '$name' (the targets: $(tr '\n' ' ' <"$build/targets.txt"))" >&2
    exit 2
  fi
  mkdir -p "$build/corpus/$name"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$build/artifacts/$name-")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  log="$build/logs/$name.log"
  status=0
  "$exe" "${options[@]}" "$build/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -1)"
  runs="${runs:-0}"
  total=$((total + runs))
  if [ "$status" -ne 0 ]; then
    crashed+=("$name")
    echo "fuzz $name: FAILED after $runs inputs (status $status); its report, from $log:"
    grep -v '^#[0-9]' "$log" | tail -60
  else
    echo "fuzz $name: $runs inputs in $seconds s, no crash"
  fi
done
if [ ${#crashed[@]} -gt 0 ]; then
  echo "fuzz: ${#crashed[@]} of ${#targets[@]} targets crashed (${crashed[*]}); inputs in $build/artifacts/"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets, $total inputs, no crash"
