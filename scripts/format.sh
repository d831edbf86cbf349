#!/usr/bin/env bash
# The tree follows .clang-format (Debian's clang-format 14).
#   bash scripts/format.sh          checks every tracked C++ file, lists what differs, exits 1
#   bash scripts/format.sh --fix    formats them in place
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "scripts/format.sh: clang-format is missing (bash scripts/deps.sh installs it)" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/bc-format.$$; then
  grep -oE '^[^ :]+\.(cpp|h):[0-9]+:[0-9]+: (warning|error)' /tmp/bc-format.$$ | cut -d: -f1 | sort -u |
    sed 's/^/not formatted: /' >&2
  rm -f /tmp/bc-format.$$
  echo "Run: bash scripts/format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/bc-format.$$
echo "format: ${#files[@]} files follow .clang-format"
