#!/usr/bin/env bash
# How many times faster than a player a headless autoplay plays each level, and the whole game from the menu:
# the game's own summary line, its median over the runs, as game seconds (the level's clock) and as real
# seconds (every frame at the window's pace, the mission panel and dialogs included) over the wall time of
# the run's frames. Pin it to an idle core for steady figures: taskset -c 3 bench/autoplay_speed.sh
#
#   bench/autoplay_speed.sh [--runs N] [--game PATH] [--levels "1 2 ..."] [--no-whole-game]
set -u
RUNS=5
GAME=build/release/src/app/roadwright
LEVELS="1 2 3 4 5 6 7 8"
WHOLE=1
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --game) GAME=$2; shift 2 ;;
    --levels) LEVELS=$2; shift 2 ;;
    --no-whole-game) WHOLE=0; shift ;;
    *) echo "autoplay_speed.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
[ -x "$GAME" ] || { echo "autoplay_speed.sh: no game at '$GAME' (build it first)" >&2; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# One run's figures, "game real wall", from its summary line.
figures() {
  local line
  line=$(XDG_CONFIG_HOME="$TMP/config" XDG_CACHE_HOME="$TMP/cache" "$GAME" --headless --autoplay "$@" 2>/dev/null | grep " complete: ")
  [ -n "$line" ] || { echo "autoplay_speed.sh: '$*' did not complete" >&2; return 1; }
  rm -rf "$TMP/config"
  echo "$line" | sed -E 's/.*: ([0-9.]+) s game time, ([0-9.]+) s real time, [0-9]+ frames, ([0-9.]+) s wall.*/\1 \2 \3/'
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure() {  # label, then the run's arguments
  local label=$1 game real
  shift
  : >"$TMP/runs"
  for _ in $(seq "$RUNS"); do figures "$@" >>"$TMP/runs" || return 1; done
  read -r game real _ < "$TMP/runs"
  local wall
  wall=$(awk '{print $3}' "$TMP/runs" | median)
  awk -v l="$label" -v g="$game" -v r="$real" -v w="$wall" \
    'BEGIN {printf "%-22s %7.1f s game %7.1f s real %8.4f s wall  %6.0fx game  %6.0fx real\n", l, g, r, w, g / w, r / w}'
}

for level in $LEVELS; do measure "level $level" --level "$level" || exit 1; done
[ "$WHOLE" = 1 ] && { measure "whole game, from menu" --from-menu --levels 8 || exit 1; }
exit 0
