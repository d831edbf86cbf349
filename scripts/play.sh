#!/usr/bin/env bash
# One command: install what is missing, build the game and start it in a window.
#   bash scripts/play.sh [burgercity play options]     e.g. --lang Japanese, --3d
#   JOBS=6 bash scripts/play.sh                        at most six compile jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [[ ! "$jobs" =~ ^[0-9]+$ ]] || [ "$jobs" -lt 1 ]; then
  echo "scripts/play.sh: JOBS must be a whole number from 1, got '$jobs'" >&2
  exit 2
fi
bash scripts/deps.sh
# The optimised build with debug info, the one scripts/test.sh makes too.
cmake --preset default
cmake --build --preset default -j "$jobs" --target burgercity
exec build/default/src/app/burgercity play "$@"
