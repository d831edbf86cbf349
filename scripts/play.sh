#!/usr/bin/env bash
# One command: install what is missing, build the game and start it in a window.
#   bash scripts/play.sh [burgercity play options]     e.g. --lang Japanese, --3d
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs="$(nproc 2>/dev/null || echo 2)"
# The optimised build with debug info, the one scripts/test.sh makes too.
cmake --preset default
cmake --build --preset default -j "$jobs" --target burgercity
exec build/default/src/app/burgercity play "$@"
