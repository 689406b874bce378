#!/bin/sh
# Installs the built tree into a fresh prefix, as a distribution's package would lay it out, and plays the
# installed game from another folder with a new player's home: the content must come from the prefix, never
# from the source tree, and what the game writes must land in the player's XDG folders.
# Usage: install_and_play.sh BUILD_DIR VERSION APP_ID
set -eu
build=$1 version=$2 appid=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/rw-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install into $prefix failed"
exe=$prefix/games/roadwright
[ -x "$exe" ] || fail "no program at $exe"

mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
unset ROADWRIGHT_CONTENT XDG_DATA_HOME XDG_CONFIG_HOME
export HOME="$work/home"

[ "$("$exe" --version)" = "roadwright $version" ] || fail "--version printed '$("$exe" --version)'"
out=$("$exe" --headless --autoplay --level 1 --log-level debug --mute 2>&1) || fail "level 1 autoplay failed: $out"
echo "$out" | grep -q "content folder: $prefix/share/games/roadwright\$" ||
  fail "the installed game did not play the installed content: $(echo "$out" | grep 'content folder')"
echo "$out" | grep -q "level 1 complete: " || fail "no level 1 verdict in: $out"
[ -f "$HOME/.local/share/roadwright/prefs.sqlite" ] || fail "the progress is not in the player's data folder"

share=$prefix/share
desktop=$share/applications/$appid.desktop
metainfo=$share/metainfo/$appid.metainfo.xml
grep -qx "Categories=Game;Simulation;" "$desktop" || fail "$desktop: no Categories=Game;Simulation;"
for size in 48 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$appid.png
  # the PNG header's width and height, big-endian after the signature and the IHDR chunk's head
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}') || fail "cannot read $png"
  [ "$dims" = "${size}x${size}" ] || fail "$png is $dims, not ${size}x${size}"
done
grep -q "<svg" "$share/icons/hicolor/scalable/apps/$appid.svg" || fail "no SVG icon"
gzip -dc "$share/man/man6/roadwright.6.gz" | grep -q '^\.B \\-\\-autoplay' || fail "the manual page lacks --autoplay"

if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop" || fail "$desktop is not valid"; fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 || fail "$(cat "$work/appstream.txt")"
fi
