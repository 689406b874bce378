#!/bin/sh
# Records what a player hears in level 1 played from the menu: the game in a real window on a virtual X
# display, its sound written by SDL's disk driver at the device's own pace (raw 48 kHz float stereo), then
# reports where the arm's hydraulics are heard. Usage: scripts/record_level1_sound.sh [BUILD_DIR] [OUT_DIR]
# Needs Xvfb (apt-get install -y xvfb).
set -eu
build=${1:-build/release}
out=${2:-/tmp/roadwright-sound}
display=:${RW_DISPLAY:-57}
rm -rf "$out" && mkdir -p "$out"
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/level1.raw" \
    "$build/src/app/roadwright" --autoplay --from-menu --levels 1 --data-dir "$out/data" --log-level debug \
    >"$out/game.log" 2>&1
tail -n 1 "$out/game.log"
underruns=$(grep "underruns" "$out/game.log" | tail -n 1)
echo "${underruns:-no underrun reported}"
"$build/bench/sound_recording_report" "$out/level1.raw"
