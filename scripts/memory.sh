#!/usr/bin/env bash
# Where the window game's resident memory goes: plays the start city in a window (a private
# Xvfb when DISPLAY is unset), reads /proc/PID/smaps after SECONDS seconds of play and sums the
# resident kilobytes by mapping: the GL driver's code (libLLVM, swrast_dri), the other libraries,
# the heap, the other anonymous blocks (the largest listed: the art atlas, the static layer),
# the X server's shared image (the window's back buffer).
#   bash scripts/memory.sh [BURGERCITY] [SECONDS]     defaults: build/default/src/app/burgercity, 1
# With heaptrack installed, HEAPTRACK=1 also prints the heap's peak by our function that asked.
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/default/src/app/burgercity}"
wait="${2:-1}"
[ -x "$exe" ] || { echo "scripts/memory.sh: no game at $exe (build it first)" >&2; exit 2; }
[[ "$wait" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "scripts/memory.sh: SECONDS must be a number, got '$wait'" >&2; exit 2; }
data="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$data/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$data/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$data/display")"
fi
"$exe" play --frames 1000000 --data-dir "$data/game" 2>/dev/null &
game=$!
sleep "$wait"
cp "/proc/$game/smaps" "$data/smaps"
grep -E 'VmRSS|RssAnon|RssFile|RssShmem' "/proc/$game/status"
kill "$game"; wait "$game" 2>/dev/null || true; game=""
awk '
  /^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "") ? "[anon]" : $6; next }
  /^Rss:/ {
    k = name
    if (name ~ /libLLVM/) k = "GL driver: libLLVM (code, its relocations)"
    else if (name ~ /_dri\.so/) k = "GL driver: swrast_dri"
    else if (name ~ /\.so/) k = "other libraries"
    else if (name ~ /SYSV/) k = "X shared image (back buffer)"
    else if (name == "[anon]") { k = "anonymous blocks"; if ($2 >= 256) big = big sprintf(" %.1f", $2 / 1024) }
    else if (name != "[heap]") k = "other files (fonts, caches, the game)"
    sum[k] += $2
  }
  END {
    for (k in sum) printf "%8.1f MB  %s\n", sum[k] / 1024, k | "sort -rn"
    close("sort -rn")
    print "anonymous blocks of 256 kB or more (MB):" big
  }' "$data/smaps"
if [ "${HEAPTRACK:-0}" = 1 ] && command -v heaptrack >/dev/null; then
  heaptrack -o "$data/heap" "$exe" play --frames 300 --data-dir "$data/game2" >/dev/null 2>&1
  heaptrack_print -f "$data/heap.zst" --print-flamegraph "$data/flame" --flamegraph-cost-type peak >/dev/null 2>&1
  heaptrack_print -f "$data/heap.zst" --print-peaks 0 --print-allocators 0 --print-leaks 0 \
    --print-temporary 0 2>/dev/null | grep 'peak heap'
  # Each stack's bytes go to the innermost function of ours on it (the driver's own below it).
  awk '{ cost = $NF; $NF = ""; n = split($0, f, ";"); who = "elsewhere"
         for (i = n; i >= 1; --i) if (f[i] ~ /(backend|engine|game|app|sdk)::/) { who = f[i]; break }
         sub(/\(.*/, "", who); sum[who] += cost }
       END { for (w in sum) if (sum[w] > 50000) printf "%8.2f MB  %s\n", sum[w] / 1048576, w | "sort -rn" }' "$data/flame"
fi
