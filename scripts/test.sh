#!/usr/bin/env bash
# One command: install what is missing, build, and run every test.
#   bash scripts/test.sh           normal build (build/default)
#   bash scripts/test.sh asan      the same tests under AddressSanitizer + UBSan (build/asan)
#   JOBS=6 bash scripts/test.sh    at most six compile and test jobs at once (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [[ ! "$jobs" =~ ^[0-9]+$ ]] || [ "$jobs" -lt 1 ]; then
  echo "scripts/test.sh: JOBS must be a whole number from 1, got '$jobs'" >&2
  exit 2
fi
bash scripts/deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
