#!/usr/bin/env bash
# What a player's first try of the browser version does, checked end to end: `./rw web`, then `./rw web --serve`
# answers on the address it prints with the page, the game's script, its WebAssembly and its packed content,
# then the browser build's tests (node and headless Chromium). Run it on a new machine (or in a fresh root, see
# the team's fresh-machine tool) to find a missing install step.
set -eu
cd "$(dirname "$0")/.."
./rw web
log=$(mktemp)
./rw web --serve >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
address=""
for _ in $(seq 100); do
  address=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$log" || true)
  [ -n "$address" ] && break
  kill -0 "$server" 2>/dev/null || { echo "web-check: ./rw web --serve stopped: $(cat "$log")" >&2; exit 1; }
  sleep 0.2
done
[ -n "$address" ] || { echo "web-check: ./rw web --serve printed no address: $(cat "$log")" >&2; exit 1; }
python3 - "$address" <<'PY'
import sys, urllib.request
address = sys.argv[1]
for name, must in [("", b"<canvas"), ("roadwright.js", b"roadwright.data"), ("roadwright.wasm", b"\0asm"),
                   ("roadwright.data", b"")]:
    with urllib.request.urlopen(address + name) as r:
        body = r.read()
    if must not in body[:1 << 20] and must not in body:
        sys.exit("web-check: %s%s does not look like the game's file (%d bytes)" % (address, name, len(body)))
    print("web-check: %-16s %9d bytes  %s" % (name or "index.html", len(body), r.headers.get("Content-Type")))
PY
kill "$server"
ctest --test-dir build/web --output-on-failure -j"${RW_TEST_JOBS:-2}"
