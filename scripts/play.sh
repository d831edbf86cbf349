#!/usr/bin/env bash
# One command: install what is missing, build the game and start it in a window.
#   bash scripts/play.sh [burgercity play options]     e.g. --lang Japanese, --3d
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset release
cmake --build --preset release -j "$jobs" --target burgercity
exec build/release/src/app/burgercity play "$@"
