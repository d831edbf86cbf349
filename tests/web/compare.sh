#!/usr/bin/env bash
# Runs a program of the browser build (with node) and the same program of this build, and
# checks that they print, write and exit alike, byte for byte.
#
#   compare.sh WEB_DIR NATIVE_DIR sim SCRIPT    burgercity sim < SCRIPT: standard output, errors
#                                               and exit status
#   compare.sh WEB_DIR NATIVE_DIR tables        burgercity tables --out DIR (2D and --3d): every file
#   compare.sh WEB_DIR NATIVE_DIR numbertext    bc_number_text: how numbers are written and read
#   compare.sh WEB_DIR NATIVE_DIR text          bc_text_dump: every text laid out and drawn with
#                                               the browser's cut fonts (WEB_DIR/fonts)
#
# WEB_DIR and NATIVE_DIR are the two build directories. Without a browser build the check is
# skipped (exit 77), unless BC_WEB_REQUIRED=1 (CI), when that is a failure.
set -euo pipefail
web="$1"
native="$2"
mode="$3"
case "$mode" in
  sim | tables) program=src/app/burgercity ;;
  numbertext) program=tools/numbertext/bc_number_text ;;
  text) program=tools/textdump/bc_text_dump ;;
  *) echo "compare.sh: unknown check '$mode'" >&2; exit 2 ;;
esac
if [ ! -f "$web/$program.js" ]; then
  echo "no browser build: $web/$program.js is missing (bash scripts/web.sh builds it)"
  [ "${BC_WEB_REQUIRED:-0}" = 1 ] && exit 1
  exit 77
fi
node_exe="$(command -v node || true)"
[ -n "$node_exe" ] || { echo "compare.sh: node is missing" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs one program of both builds with the same arguments and input; fails on any difference.
same() {
  local input="$1"
  shift
  local w=0 n=0
  "$node_exe" "$web/$program.js" "$@" <"$input" >"$work/web.out" 2>"$work/web.err" || w=$?
  "$native/$program" "$@" <"$input" >"$work/native.out" 2>"$work/native.err" || n=$?
  local bad=0
  if [ "$w" != "$n" ]; then
    echo "exit status: browser build $w, native build $n ($*)"
    bad=1
  fi
  for stream in out err; do
    if ! cmp -s "$work/web.$stream" "$work/native.$stream"; then
      echo "standard $stream differs ($*); first differing line:"
      diff "$work/web.$stream" "$work/native.$stream" | head -n 5 | cut -c 1-300
      bad=1
    fi
  done
  return "$bad"
}

case "$mode" in
  sim)
    same "$4" sim
    echo "sim $(basename "$4"): the same output in both builds ($(wc -c <"$work/native.out") bytes)"
    ;;
  tables)
    for view in 2d 3d; do
      flag=()
      [ "$view" = 3d ] && flag=(--3d)
      "$node_exe" "$web/$program.js" tables --out "$work/web-$view" "${flag[@]}"
      "$native/$program" tables --out "$work/native-$view" "${flag[@]}"
      if ! diff -r "$work/web-$view" "$work/native-$view" >"$work/diff"; then
        echo "the $view tables differ:"
        head -n 10 "$work/diff" | cut -c 1-300
        exit 1
      fi
      echo "tables $view: $(ls "$work/native-$view" | wc -l) files the same in both builds"
    done
    ;;
  numbertext)
    same /dev/null
    echo "numbers: $(wc -l <"$work/native.out") lines written and read the same in both builds"
    ;;
  text)
    same /dev/null "$web/fonts"
    echo "text: $(grep -c '^region' "$work/native.out") glyphs drawn and every text laid out the" \
      "same in both builds"
    ;;
esac
