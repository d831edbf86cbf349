#!/usr/bin/env bash
# The browser game's tests (CTest label "browser"): installs playwright-core from npm into
# NODE_DIR (kept between runs), serves SITE on a free port of 127.0.0.1 and runs
# game.test.mjs against it in Debian's Chromium. Without Chromium, node or the site it skips
# (exit 77), unless BC_BROWSER_REQUIRED=1 (CI), where that fails.
#
#   run.sh SITE NODE_DIR OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$2" "$3"
site="$1" node_dir="$(cd "$2" && pwd)" out="$(cd "$3" && pwd)"
playwright_version=1.66.1

skip() {
  if [ "${BC_BROWSER_REQUIRED:-0}" = 1 ]; then
    echo "browser tests: $* (BC_BROWSER_REQUIRED=1)" >&2
    exit 1
  fi
  echo "browser tests skipped: $*"
  exit 77
}
chromium="$(command -v chromium || true)"
[ -n "$chromium" ] || skip "no chromium (bash scripts/deps.sh --web installs it)"
command -v node >/dev/null || skip "no node"
command -v npm >/dev/null || skip "no npm"
[ -f "$site/index.html" ] || skip "no site in $site (bash scripts/web.sh builds it)"

mkdir -p "$node_dir" "$out"
if [ "$(cat "$node_dir/version" 2>/dev/null)" != "$playwright_version" ]; then
  # No browser download: the tests drive the system's Chromium.
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$node_dir" --no-audit --no-fund \
    --silent "playwright-core@$playwright_version" >"$out/npm.log" 2>&1 || {
    cat "$out/npm.log" >&2
    exit 1
  }
  echo "$playwright_version" >"$node_dir/version"
fi

port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >"$out/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" \
    2>/dev/null && break
  sleep 0.1
done
BC_NODE_MODULES="$node_dir/node_modules" BC_CHROMIUM="$chromium" BC_BROWSER_OUT="$out" \
  node "$here/game.test.mjs" "http://127.0.0.1:$port/"
