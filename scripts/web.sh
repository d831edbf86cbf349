#!/usr/bin/env bash
# The browser build in one command: installs what is missing (Debian's packages), builds
# FreeType, HarfBuzz and FriBidi for WebAssembly from Debian's sources (once: they are kept in
# build/web/text/ and built again only when their recipe here changes), builds the game with
# Emscripten into build/web/ and writes the site to dist/web/.
#
#   bash scripts/web.sh [build]    all of the above
#   bash scripts/web.sh serve      serves dist/web on http://127.0.0.1:8080/ (PORT=N: another)
#   JOBS=N bash scripts/web.sh     at most N compile jobs at once (default: all cores)
#
# The site holds what the build makes: the game in the page (index.html, burgercity-web.js,
# .wasm, and .data with the Latin, Cyrillic and Arabic languages' cut fonts; the 3D view's
# models and each other script's fonts as packages the page fetches when they are first
# needed, burgercity-models.* and burgercity-fonts-*.*); the headless game as burgercity.js + burgercity.wasm,
# which node runs (`node dist/web/burgercity.js sim < SCRIPT`, `tables --out DIR`); and the
# fonts cut to the game's characters in fonts/.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="$root/build/web"
text="$build/text"
dist="$root/dist/web"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [[ ! "$jobs" =~ ^[0-9]+$ ]] || [ "$jobs" -lt 1 ]; then
  echo "scripts/web.sh: JOBS must be a whole number from 1, got '$jobs'" >&2
  exit 2
fi
# Debian's Emscripten finds its JavaScript parser (acorn) among Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

say() { printf 'web: %s\n' "$*"; }

# Runs a build step with its output in a log file; on failure shows the end of the log.
logged() {
  local log="$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "scripts/web.sh: failed: $* (the whole log: $log)" >&2
    exit 1
  fi
}

# Debian's source archives as a private apt list, made from the system's own package sources
# (each "deb" entry as a "deb-src" one), so the system's apt configuration is left as it is.
write_source_lists() {
  local dir="$1" n=0 f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    sed -n -E 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >"$dir/$n.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$dir/$n.sources"
  done
  # The next release's sources from the same archive, for a library whose source this release's
  # archive no longer serves (libunibreak 1.1's is gone: the newest there is taken instead).
  local release next=""
  release="$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")"
  [ "$release" = bookworm ] && next=trixie
  [ -n "$next" ] || return 0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -q -E "^Suites:.*[[:space:]]$release([[:space:]]|\$)" "$f" || continue
    n=$((n + 1))
    sed -E -e 's/^Types:.*/Types: deb-src/' -e "s/^Suites:.*/Suites: $next/" "$f" >"$dir/$n.sources"
  done
}

# Bump when anything below changes what the libraries are built from or how.
TEXT_RECIPE=5
# Each library's source package and the binary package the desktop build links.
TEXT_SOURCES=(freetype:libfreetype6 harfbuzz:libharfbuzz0b fribidi:libfribidi0
  libunibreak:libunibreak1)

# The installed version of a binary package's source ("none" when not installed).
installed_source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || echo none
}

# libunibreak's library (the sources and headers its src/Makefile.am lists) compiled with emcc
# and installed into the prefix.
unibreak_library() {
  local src="$1" out="$2" prefix="$3" list f objects=()
  list="$(sed -n '/^libunibreak_la_SOURCES/,/^$/p' "$src/Makefile.am" | grep -o '[a-z_]*\.c')"
  for f in $list; do
    logged "$out/${f%.c}.log" emcc -Os -c "$src/$f" -o "$out/${f%.c}.o"
    objects+=("$out/${f%.c}.o")
  done
  mkdir -p "$prefix/lib" "$prefix/include"
  rm -f "$prefix/lib/libunibreak.a"
  logged "$out/ar.log" emar rcs "$prefix/lib/libunibreak.a" "${objects[@]}"
  for f in $(sed -n '/^include_HEADERS/,/^$/p' "$src/Makefile.am" | grep -o '[a-z_]*\.h'); do
    cp "$src/$f" "$prefix/include/"
  done
}

text_libraries() {
  local stamp="$text/prefix/recipe" key="$TEXT_RECIPE" entry
  for entry in "${TEXT_SOURCES[@]}"; do
    key+=" ${entry%%:*}=$(installed_source_version "${entry#*:}")"
  done
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
    say "text libraries: built before, in $text/prefix"
    return
  fi
  local start=$SECONDS
  rm -rf "$text"
  mkdir -p "$text/apt/sources" "$text/apt/lists/partial" "$text/apt/cache/archives/partial" \
    "$text/src" "$text/logs"
  write_source_lists "$text/apt/sources"
  local apt=(-q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$text/apt/sources"
    -o "Dir::State::Lists=$text/apt/lists" -o "Dir::Cache=$text/apt/cache")
  [ "$(id -u)" -ne 0 ] || apt+=(-o APT::Sandbox::User=root)
  say "text libraries: fetching Debian's sources of FreeType, HarfBuzz, FriBidi and libunibreak"
  # A source list that serves no sources (a third-party archive) is reported and passed over.
  apt-get "${apt[@]}" update >"$text/logs/apt.log" 2>&1 ||
    say "some package sources have no source archives (see $text/logs/apt.log); going on"
  # The versions the desktop build links, so both builds draw text from the same sources; the
  # archive's newest where it no longer has those (or the library is not installed).
  local name version
  for entry in "${TEXT_SOURCES[@]}"; do
    name="${entry%%:*}"
    version="$(installed_source_version "${entry#*:}")"
    if [ "$version" = none ] || ! (cd "$text/src" && apt-get "${apt[@]}" source --download-only \
      "$name=$version" >>"$text/logs/source.log" 2>&1); then
      rm -f "$text/src/${name}_"*  # what a failed fetch left of that version
      (cd "$text/src" && logged "$text/logs/source-$name.log" \
        apt-get "${apt[@]}" source --download-only "$name")
    fi
  done
  local dsc
  for dsc in "$text/src"/*.dsc; do
    (cd "$text/src" && logged "$text/logs/unpack-$(basename "$dsc").log" dpkg-source -x "$dsc")
  done
  local ft hb fb ub
  ft="$(find "$text/src" -maxdepth 1 -type d -name 'freetype-*' | head -n 1)"
  hb="$(find "$text/src" -maxdepth 1 -type d -name 'harfbuzz-*' | head -n 1)"
  fb="$(find "$text/src" -maxdepth 1 -type d -name 'fribidi-*' | head -n 1)"
  ub="$(find "$text/src" -maxdepth 1 -type d -name 'libunibreak-*' | head -n 1)"
  local prefix="$text/prefix"

  say "text libraries: FreeType ($(basename "$ft"))"
  # Only the modules the game's TrueType fonts need: the sfnt tables and TrueType outlines
  # (with glyph names), the light auto-hinter and the grey rasteriser.
  cat >"$ft/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  # FreeType flattens curves one way on 64-bit hosts and another on 32-bit ones, which draws
  # some glyphs a little differently. WebAssembly computes in 64 bits as fast: it takes the
  # desktop's way, so both draw the same pixels.
  sed -i 's/^#if FT_SSE2                || \\$/#if FT_SSE2 || defined( __wasm__ ) || \\/' \
    "$ft/src/smooth/ftgrays.c"
  grep -q '^#if FT_SSE2 || defined( __wasm__ ) || \\$' "$ft/src/smooth/ftgrays.c" || {
    echo "scripts/web.sh: $ft/src/smooth/ftgrays.c is not as expected (its curve flattening)" >&2
    exit 1
  }
  logged "$text/logs/freetype.log" emcmake cmake -S "$ft" -B "$text/build/freetype" \
    -DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_INSTALL_PREFIX=$prefix" -DFT_DISABLE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  logged "$text/logs/freetype-build.log" cmake --build "$text/build/freetype" -j "$jobs"
  logged "$text/logs/freetype-install.log" cmake --install "$text/build/freetype"

  say "text libraries: HarfBuzz ($(basename "$hb"))"
  # Shaping only: the game hands HarfBuzz the font data itself (no FreeType glue), and subsets
  # nothing at run time. Left out, as the game's shaping of its TrueType fonts never reaches
  # them: buffer serialising, messages and checks, glyph drawing, the MATH, META, colour,
  # bitmap, name and STAT tables, variable fonts, CFF outlines, AAT shaping, vertical layout,
  # glyph names, collecting glyphs or code points, feature parameters, file and environment
  # access and the deprecated API (tests/web/compare.sh's text check holds the shaping to the
  # desktop's whole HarfBuzz).
  local hb_without="-DHB_NO_BUFFER_SERIALIZE -DHB_NO_BUFFER_MESSAGE -DHB_NO_BUFFER_VERIFY"
  hb_without+=" -DHB_NO_DRAW -DHB_NO_MATH -DHB_NO_META -DHB_NO_COLOR -DHB_NO_BITMAP -DHB_NO_NAME"
  hb_without+=" -DHB_NO_STYLE -DHB_NO_VAR -DHB_NO_CFF -DHB_NO_AAT -DHB_NO_VERTICAL"
  hb_without+=" -DHB_NO_OT_FONT_GLYPH_NAMES -DHB_NO_FACE_COLLECT_UNICODES"
  hb_without+=" -DHB_NO_LAYOUT_COLLECT_GLYPHS -DHB_NO_LAYOUT_FEATURE_PARAMS -DHB_NO_GETENV"
  hb_without+=" -DHB_NO_MMAP -DHB_NO_OPEN -DHB_NO_ATEXIT -DHB_NO_ERRNO -DHB_DISABLE_DEPRECATED"
  logged "$text/logs/harfbuzz.log" emcmake cmake -S "$hb" -B "$text/build/harfbuzz" \
    -DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_INSTALL_PREFIX=$prefix" -DHB_HAVE_FREETYPE=OFF \
    -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF \
    "-DCMAKE_CXX_FLAGS=-fno-exceptions -fno-rtti $hb_without"
  logged "$text/logs/harfbuzz-build.log" cmake --build "$text/build/harfbuzz" -j "$jobs" \
    --target harfbuzz
  logged "$text/logs/harfbuzz-install.log" cmake --install "$text/build/harfbuzz"

  say "text libraries: FriBidi ($(basename "$fb"))"
  # configure knows no WebAssembly host; a 32-bit Linux one gives the same settings, and a
  # host at all keeps it from running the programs it compiles.
  mkdir -p "$text/build/fribidi"
  (cd "$text/build/fribidi" && logged "$text/logs/fribidi.log" emconfigure "$fb/configure" \
    --host=i686-pc-linux-gnu --disable-shared --enable-static --disable-docs \
    "--prefix=$prefix" CFLAGS=-Os)
  logged "$text/logs/fribidi-build.log" emmake make -C "$text/build/fribidi/lib" -j "$jobs" install

  say "text libraries: libunibreak ($(basename "$ub"))"
  # Line breaking: a plain C library, configured as FriBidi is. A source without a configure
  # script (Debian generates it at package build time) is compiled from its automake list.
  mkdir -p "$text/build/libunibreak"
  if [ -x "$ub/configure" ]; then
    (cd "$text/build/libunibreak" && logged "$text/logs/libunibreak.log" emconfigure \
      "$ub/configure" --host=i686-pc-linux-gnu --disable-shared --enable-static \
      "--prefix=$prefix" CFLAGS=-Os)
    logged "$text/logs/libunibreak-build.log" emmake make -C "$text/build/libunibreak/src" \
      -j "$jobs" install
  else
    unibreak_library "$ub/src" "$text/build/libunibreak" "$prefix"
  fi

  echo "$key" >"$stamp"
  say "text libraries: built in $((SECONDS - start)) s, in $prefix"
}

game() {
  local start=$SECONDS
  say "the game: configuring build/web"
  # emcmake would run the build's WebAssembly programs (CTest, custom commands) with a node
  # option that node 20 refuses; plain node runs them.
  logged "$build/configure.log" emcmake cmake --preset web \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node)"
  say "the game: building with $jobs jobs"
  cmake --build --preset web -j "$jobs"
  say "the game: built in $((SECONDS - start)) s"
}

site() {
  rm -rf "$dist"
  mkdir -p "$dist/fonts"
  cp "$build/src/app/burgercity.js" "$build/src/app/burgercity.wasm" "$dist/"
  cp "$build/fonts/"*.ttf "$dist/fonts/"
  cp "$build/src/app/burgercity-web.wasm" "$build/src/app/burgercity-web.data" "$dist/"
  # The page's scripts with their local names shortened and their dead code dropped (Debian's
  # terser; the toolchain only takes out their white space): a seventh less to download.
  terser "$build/src/app/burgercity-web.js" --compress --mangle -o "$dist/burgercity-web.js"
  # The 3D view's models, where the build made them, and each later script's fonts.
  local package packages=()
  [ ! -f "$build/src/app/burgercity-models.data" ] || packages+=(burgercity-models)
  for package in "$build/src/app/"burgercity-fonts-*.data; do
    [ -f "$package" ] || continue
    package="$(basename "$package" .data)"
    packages+=("$package")
  done
  for package in "${packages[@]}"; do
    terser "$build/src/app/$package.js" --compress --mangle -o "$dist/$package.js"
    cp "$build/src/app/$package.data" "$dist/"
  done
  cp "$root/src/backend/web/site/index.html" "$root/src/backend/web/site/manifest.webmanifest" \
    "$dist/"
  mkdir -p "$dist/icons"
  cp "$build/icons/"*.png "$dist/icons/"
  # The service worker keeps every file of the page under a name of this version: a hash of
  # the files, so a changed file makes a new version. The packages (the 3D view's models, the
  # fonts of the scripts the page does not carry) are kept once the page has fetched them (the
  # later files).
  local files=(index.html manifest.webmanifest burgercity-web.js burgercity-web.wasm
    burgercity-web.data icons/icon-192.png icons/icon-512.png) later=()
  for package in "${packages[@]}"; do
    later+=("$package.js" "$package.data")
  done
  local version list later_list
  version="$(cd "$dist" && cat "${files[@]}" "${later[@]}" | sha256sum | cut -c1-16)"
  list="$(printf '"./", '; printf '"%s", ' "${files[@]}")"
  later_list="$( ((${#later[@]} == 0)) || printf '"%s", ' "${later[@]}")"
  sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[${list%, }]|" -e "s|@LATER@|[${later_list%, }]|" \
    "$root/src/backend/web/site/sw.js" >"$dist/sw.js"
  say "the site's version: $version"
  say "the site, in $dist (bytes, and gzip -9):"
  local f
  (cd "$dist" && for f in index.html manifest.webmanifest sw.js burgercity-web.* burgercity-models.* \
    burgercity-fonts-* icons/* *.js *.wasm fonts/*; do
    [ -f "$f" ] || continue
    printf '  %-32s %9d %9d\n' "$f" "$(wc -c <"$f")" "$(gzip -9 -c "$f" | wc -c)"
  done | awk '!seen[$1]++')
  # What a first visit of the 2D game downloads (the models come with the 3D view only, and a
  # script's fonts with its first language shown).
  local total=0
  for f in index.html burgercity-web.js burgercity-web.wasm burgercity-web.data; do
    total=$((total + $(gzip -9 -c "$dist/$f" | wc -c)))
  done
  say "a first visit: $total bytes gzip -9 (index.html and burgercity-web.js, .wasm, .data)"
  local size
  for package in "${packages[@]}"; do
    size=$(($(gzip -9 -c "$dist/$package.js" | wc -c) + $(gzip -9 -c "$dist/$package.data" | wc -c)))
    say "  when first needed, $package: $size bytes gzip -9 (.js and .data)"
  done
}

# Serves the site on 127.0.0.1 (PORT, default 8080) until stopped.
serve() {
  local port="${PORT:-8080}"
  if [ ! -f "$dist/index.html" ]; then
    echo "scripts/web.sh: no site in $dist: run bash scripts/web.sh first" >&2
    exit 1
  fi
  if [[ ! "$port" =~ ^[0-9]+$ ]]; then
    echo "scripts/web.sh: PORT must be a number, got '$port'" >&2
    exit 2
  fi
  say "serving $dist on http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$dist" "$port"
}

command="${1:-build}"
case "$command" in
  build)
    bash scripts/deps.sh --web
    mkdir -p "$build"
    text_libraries
    game
    site
    ;;
  serve)
    serve
    ;;
  *)
    echo "usage: bash scripts/web.sh [build|serve]" >&2
    exit 2
    ;;
esac
