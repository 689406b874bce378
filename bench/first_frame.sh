#!/usr/bin/env bash
# Wall time from start to the first frame of the menu in a window (offscreen) and out, against the peer
# engine's empty project started and quit the same way, interleaved run by run so both see the same machine.
#
#   bench/first_frame.sh [--runs N] [--game PATH] [--peer DIR]
#
# The game runs with a cache folder of its own, filled by one untimed start first (what every start after the
# first one finds); --cold empties it before every timed start instead. DIR is the peer's folder (holding
# empty/), default $PEER_DIR; without one only the game is timed. Prints every sample and min/median lines.
set -u
RUNS=9
GAME=build/release/src/app/roadwright
PEER=${PEER_DIR:-}
COLD=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --game) GAME=$2; shift 2 ;;
    --peer) PEER=$2; shift 2 ;;
    --cold) COLD=1; shift ;;
    *) echo "first_frame.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
[ -x "$GAME" ] || { echo "first_frame.sh: no game at '$GAME' (build it first)" >&2; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$TMP/cache" "$TMP/config" "$TMP/peer-home"

ms_of() {  # runs "$@", prints its wall time in ms
  local s e
  s=$(date +%s%N)
  "$@" >/dev/null 2>&1 || echo "first_frame.sh: '$*' failed" >&2
  e=$(date +%s%N)
  echo $(((e - s) / 1000000))
}
game() {
  [ "$COLD" = 1 ] && rm -rf "$TMP/cache/roadwright"
  XDG_CACHE_HOME="$TMP/cache" XDG_CONFIG_HOME="$TMP/config" SDL_VIDEODRIVER=offscreen "$GAME" --frames 1
}
peer() {
  HOME="$TMP/peer-home" XDG_DATA_HOME="$TMP/peer-home" XDG_CONFIG_HOME="$TMP/peer-home" \
    XDG_CACHE_HOME="$TMP/peer-home" LANG=en_US.UTF-8 godot3-server --path "$PEER/empty" --quit
}
summary() {  # name samples...
  local name=$1
  shift
  local sorted
  sorted=$(printf '%s\n' "$@" | sort -n)
  echo "$name runs=$# min_ms=$(echo "$sorted" | head -1) median_ms=$(echo "$sorted" | sed -n "$((($# + 1) / 2))p")" \
    "samples_ms=$(echo "$@" | tr ' ' ',')"
}

game >/dev/null 2>&1  # fills the cache folder and the page cache
[ -n "$PEER" ] && peer >/dev/null 2>&1
ours=() theirs=()
for _ in $(seq "$RUNS"); do
  ours+=("$(ms_of game)")
  [ -n "$PEER" ] && theirs+=("$(ms_of peer)")
done
summary first_frame_menu "${ours[@]}"
[ -n "$PEER" ] && summary peer_empty_quit "${theirs[@]}"
exit 0
