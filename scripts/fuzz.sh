#!/usr/bin/env bash
# The save, import and settings readers under libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), starting from the real saves in tests/fuzz/corpus.
#   bash scripts/fuzz.sh            two minutes (what CI runs)
#   bash scripts/fuzz.sh 3600       an hour
# A crash or a failed check stops it with the input kept as build/fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
if [[ ! "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "scripts/fuzz.sh: SECONDS must be a whole number from 1, got '$seconds'" >&2
  exit 2
fi
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
bash scripts/deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target save_fuzz
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp tests/fuzz/corpus/* "$work/"
export ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
build/fuzz/tests/fuzz/save_fuzz -max_total_time="$seconds" -max_len=16384 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/ "$work" 2>&1 | grep -v '^#[0-9]*\s*\(NEW\|REDUCE\|pulse\)\|^"' || {
  echo "fuzz: a crash or a failed check; the input is in build/fuzz/" >&2
  exit 1
}
echo "fuzz: ${seconds} s, 0 crashes"
