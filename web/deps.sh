#!/usr/bin/env bash
# Builds the C and C++ libraries the browser build links — SDL2, Bullet, SQLite and libyaml — with emscripten
# from Debian's own source packages, and lays out the header-only libraries (GLM, stb, CLI11, spdlog, fmt,
# GoogleTest's sources) where emscripten's compiler finds them without the host's /usr/include.
#
# Each library is built once into the cache, in a folder named after its Debian version and the emscripten
# version, so a second build (or a fresh clone on the same machine) reuses it. Prints the prefix folder that
# holds include/, lib/ and lib/pkgconfig/ for all of them.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
# Not the game's own cache folder (roadwright/), which the game tidies as it likes.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/roadwright-web-build
emver=$(dpkg-query -W -f='${Version}' emscripten)
export NODE_PATH=/usr/share/nodejs  # emcc needs Debian's node modules at -O1 and above
mkdir -p "$cache"

say() { echo "web deps: $*" >&2; }

# Debian's source packages come through apt's deb-src lines; the machine's own entry is copied with that type.
enable_sources() {
  grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && return 0
  grep -qs '^deb-src' /etc/apt/sources.list 2>/dev/null && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  say "enabling Debian's source packages (deb-src) for apt-get source"
  # the machine's entry in the new format (debian.sources) or the one-line format (sources.list)
  local entry
  entry=$(grep -ls '^Types: deb$' /etc/apt/sources.list.d/*.sources | head -1 || true)
  if [ -n "$entry" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$entry" | $sudo tee /etc/apt/sources.list.d/roadwright-deb-src.sources >/dev/null
  elif grep -qs '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee /etc/apt/sources.list.d/roadwright-deb-src.list >/dev/null
  else
    say "no Debian package source found in /etc/apt to copy as a deb-src entry"; exit 1
  fi
  local try
  for try in 1 2 3 4 5 6; do  # another apt-get may hold the lists' lock for a while
    $sudo apt-get update -qq && return 0
    sleep 20
  done
  say "apt-get update failed"; exit 1
}

# fetch SOURCE_PACKAGE VERSION -> sets src to the unpacked source folder (downloaded once into the cache)
fetch() {
  local pkg=$1 ver=$2 dir="$cache/src/$1-$2"
  if [ ! -f "$dir/.unpacked" ]; then
    enable_sources
    say "fetching the source of $pkg $ver"
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq "$pkg=$ver" >/dev/null 2>&1) ||
      { say "apt-get source $pkg=$ver failed"; exit 1; }
    touch "$dir/.unpacked"
  fi
  src=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1)
}

version() { dpkg-query -W -f='${Version}' "$1"; }

# Every library has its own prefix keyed by its version; one merged prefix of links points at all of them.
sdl_ver=$(version libsdl2-dev); bullet_ver=$(version libbullet-dev)
sqlite_ver=$(version libsqlite3-dev); yaml_ver=$(version libyaml-dev)
key=$(echo "$emver $sdl_ver $bullet_ver $sqlite_ver $yaml_ver" | md5sum | cut -c1-12)
prefix="$cache/prefix-$key"
[ -f "$prefix/.done" ] && { echo "$prefix"; exit 0; }

built() { [ -f "$1/.done" ]; }

lib_prefix() { echo "$cache/$1-$2-em$emver"; }

build_sdl() {
  local out; out=$(lib_prefix sdl2 "$sdl_ver"); built "$out" && return 0
  local src; fetch libsdl2 "$sdl_ver"
  say "building SDL2 $sdl_ver (configuring takes a few minutes)"
  rm -rf "$out" "$cache/build/sdl2"
  emcmake cmake -S "$src" -B "$cache/build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=OFF \
    -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DCMAKE_INSTALL_PREFIX="$out" >"$cache/sdl2.log" 2>&1 ||
    { say "SDL2 configure failed, see $cache/sdl2.log"; exit 1; }
  cmake --build "$cache/build/sdl2" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-4}" >>"$cache/sdl2.log" 2>&1 && cmake --install "$cache/build/sdl2" >>"$cache/sdl2.log" 2>&1 ||
    { say "SDL2 build failed, see $cache/sdl2.log"; exit 1; }
  touch "$out/.done"
}

# pc NAME VERSION PREFIX CFLAGS LIBS -> a pkg-config file, so the project's own pkg_check_modules find it
pc() {
  mkdir -p "$3/lib/pkgconfig"
  printf 'prefix=%s\nName: %s\nDescription: %s for emscripten\nVersion: %s\nCflags: %s\nLibs: %s\n' \
    "$3" "$1" "$1" "$2" "$4" "$5" >"$3/lib/pkgconfig/$1.pc"
}

build_bullet() {
  local out; out=$(lib_prefix bullet "$bullet_ver"); built "$out" && return 0
  local src; fetch bullet "$bullet_ver"
  say "building Bullet $bullet_ver"
  rm -rf "$out" && mkdir -p "$out/lib" "$out/include"
  local unit objs=() pids=()
  for unit in btLinearMathAll btBulletCollisionAll btBulletDynamicsAll; do
    em++ -O2 -std=c++17 -w -I"$src/src" -c "$src/src/$unit.cpp" -o "$out/lib/$unit.o" &
    pids+=($!) objs+=("$out/lib/$unit.o")
  done
  for unit in "${pids[@]}"; do wait "$unit"; done
  emar rcs "$out/lib/libbullet.a" "${objs[@]}" && rm -f "${objs[@]}"
  (cd "$src/src" && find . -name '*.h' -exec install -D -m644 {} "$out/include/bullet/{}" \;)
  pc bullet "$bullet_ver" "$out" "-I$out/include/bullet" "-L$out/lib -lbullet"
  touch "$out/.done"
}

build_sqlite() {
  local out; out=$(lib_prefix sqlite3 "$sqlite_ver"); built "$out" && return 0
  local src; fetch sqlite3 "$sqlite_ver"
  say "building SQLite $sqlite_ver (the amalgamation needs tclsh)"
  command -v tclsh >/dev/null || { say "tclsh is missing: apt-get install tcl"; exit 1; }
  rm -rf "$out" "$cache/build/sqlite3" && mkdir -p "$out/lib" "$out/include" "$cache/build/sqlite3"
  (cd "$cache/build/sqlite3" && "$src/configure" --disable-tcl >"$cache/sqlite3.log" 2>&1 &&
    make sqlite3.c >>"$cache/sqlite3.log" 2>&1; [ -f sqlite3.c ]) || { say "SQLite amalgamation failed, see $cache/sqlite3.log"; exit 1; }
  emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL -c "$cache/build/sqlite3/sqlite3.c" -o "$out/lib/sqlite3.o"
  emar rcs "$out/lib/libsqlite3.a" "$out/lib/sqlite3.o" && rm -f "$out/lib/sqlite3.o"
  cp "$cache/build/sqlite3/sqlite3.h" "$cache/build/sqlite3/sqlite3ext.h" "$out/include/" 2>/dev/null ||
    cp "$cache/build/sqlite3/sqlite3.h" "$out/include/"
  pc sqlite3 "$sqlite_ver" "$out" "-I$out/include" "-L$out/lib -lsqlite3"
  touch "$out/.done"
}

build_yaml() {
  local out; out=$(lib_prefix yaml "$yaml_ver"); built "$out" && return 0
  local src; fetch libyaml "$yaml_ver"
  say "building libyaml $yaml_ver"
  rm -rf "$out" && mkdir -p "$out/lib" "$out/include"
  local f objs=()
  for f in "$src"/src/*.c; do
    emcc -O2 -w -DYAML_VERSION_MAJOR=0 -DYAML_VERSION_MINOR=2 -DYAML_VERSION_PATCH=5 \
      '-DYAML_VERSION_STRING="0.2.5"' -DYAML_DECLARE_STATIC -I"$src/include" -c "$f" -o "$out/lib/$(basename "$f" .c).o"
    objs+=("$out/lib/$(basename "$f" .c).o")
  done
  emar rcs "$out/lib/libyaml.a" "${objs[@]}" && rm -f "${objs[@]}"
  cp "$src/include/yaml.h" "$out/include/"
  pc yaml-0.1 "$yaml_ver" "$out" "-I$out/include -DYAML_DECLARE_STATIC" "-L$out/lib -lyaml"
  touch "$out/.done"
}

build_sdl & sdl_job=$!
build_bullet
build_sqlite
build_yaml
wait $sdl_job || exit 1

# The merged prefix: the four libraries, the header-only ones from the host's Debian packages (linked one by
# one, so none of the host's C library headers leak into emscripten's compiles), and pkg-config files for
# the modules that need only headers.
rm -rf "$prefix.tmp" && mkdir -p "$prefix.tmp/include" "$prefix.tmp/lib/pkgconfig"
for lib in "$(lib_prefix sdl2 "$sdl_ver")" "$(lib_prefix bullet "$bullet_ver")" \
           "$(lib_prefix sqlite3 "$sqlite_ver")" "$(lib_prefix yaml "$yaml_ver")"; do
  cp -rs "$lib/include/." "$prefix.tmp/include/"
  cp -s "$lib"/lib/*.a "$prefix.tmp/lib/"
done
for f in "$(lib_prefix sdl2 "$sdl_ver")/lib/pkgconfig/sdl2.pc"; do
  sed "s|^prefix=.*|prefix=$(lib_prefix sdl2 "$sdl_ver")|" "$f" >"$prefix.tmp/lib/pkgconfig/sdl2.pc"
done
cp "$(lib_prefix bullet "$bullet_ver")/lib/pkgconfig/bullet.pc" "$(lib_prefix sqlite3 "$sqlite_ver")/lib/pkgconfig/sqlite3.pc" \
   "$(lib_prefix yaml "$yaml_ver")/lib/pkgconfig/yaml-0.1.pc" "$prefix.tmp/lib/pkgconfig/"
for h in glm stb CLI spdlog fmt gtest gmock; do
  [ -e "/usr/include/$h" ] && ln -s "/usr/include/$h" "$prefix.tmp/include/$h"
done
# spdlog and fmt as header-only libraries: no compiled host library can be linked into the browser build.
pc glesv2 1 "$prefix.tmp" "" ""   # WebGL 2 comes with emscripten's own GL library
pc spdlog "$(version libspdlog-dev)" "$prefix.tmp" "-I$prefix/include -DSPDLOG_HEADER_ONLY -DFMT_HEADER_ONLY" ""
sed -i "s|$prefix.tmp|$prefix|g" "$prefix.tmp"/lib/pkgconfig/*.pc
touch "$prefix.tmp/.done"
rm -rf "$prefix" && mv "$prefix.tmp" "$prefix"
echo "$prefix"
