#!/usr/bin/env bash
# ./rw web [--serve [--port N]]: builds the browser version into build/web (index.html, roadwright.js,
# .wasm and .data, the packed content) from Debian packages only, then serves it on 127.0.0.1 if asked.
set -eu
cd "$(dirname "$0")/.."
serve=0
serve_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1 ;;
    --port) serve_args+=(--port "$2"); shift ;;
    *) echo "usage: ./rw web [--serve [--port N]]" >&2; exit 2 ;;
  esac
  shift
done
scripts/bootstrap.sh && scripts/bootstrap.sh web/packages.txt
export NODE_PATH=/usr/share/nodejs  # emcc looks for Debian's node modules there
deps=$(web/deps.sh)
# A new set of libraries (another Debian version, another cache folder) configures afresh: the cache's
# libraries found by pkg-config would otherwise still point at the old ones.
if [ ! -f build/web/build.ninja ] || ! grep -qx "RW_WEB_DEPS:PATH=$deps" build/web/CMakeCache.txt; then
  rm -f build/web/CMakeCache.txt
  cmake --preset web -DRW_WEB_DEPS="$deps" >/dev/null
fi
cmake --build build/web -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
echo "web: build/web/index.html ($(du -ch build/web/roadwright.{js,wasm,data} | tail -1 | cut -f1) before compression)"
[ "$serve" -eq 1 ] && exec python3 web/serve.py build/web "${serve_args[@]}"
exit 0
