#!/usr/bin/env bash
# One command: install what is missing, build, and run every test.
#   bash scripts/test.sh           normal build (build/default)
#   bash scripts/test.sh asan      the same tests under AddressSanitizer + UBSan (build/asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/deps.sh
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
