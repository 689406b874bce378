#!/bin/sh
# A windowed run (offscreen) of the program with its settings beside the data: a first run writes the
# defaults; a window then opens at the size the file asks for, and a bad value is one line that stops nothing.
# Usage: window_settings_run.sh PROGRAM DIR
set -eu
exe=$1 dir=$2
rm -rf "$dir" && mkdir -p "$dir"
fail() { echo "window settings: $*" >&2; exit 1; }
"$exe" --scene showroom --frames 2 --mute --log-level off --data-dir "$dir" || fail "first run failed"
grep -qx "width: 1280" "$dir/settings.yaml" || fail "no defaults written: $(cat "$dir/settings.yaml")"
printf 'width: 400\nheight: 300\nfullscreen: nope\n' > "$dir/settings.yaml"
"$exe" --scene showroom --frames 2 --mute --log-level off --data-dir "$dir" --screenshot "$dir/shot.png" 2>"$dir/err.txt" ||
  fail "a bad value stopped the game: $(cat "$dir/err.txt")"
[ "$(grep -c '^roadwright: ' "$dir/err.txt")" = 1 ] || fail "not one line: $(cat "$dir/err.txt")"
grep -qF "roadwright: $dir/settings.yaml:3: 'fullscreen: nope' is not true or false; using false" "$dir/err.txt" ||
  fail "unexpected report: $(cat "$dir/err.txt")"
# the picture's width and height from its PNG header
dims=$(od -An -tu1 -j16 -N8 "$dir/shot.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
[ "$dims" = "400x300" ] || fail "the window opened at $dims, not the 400x300 of the file"
