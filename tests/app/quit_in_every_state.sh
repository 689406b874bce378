#!/bin/sh
# SIGTERM ends the game within a second whatever it is doing, and every setting saved before is still there.
# Usage: quit_in_every_state.sh ROADWRIGHT SCRATCH_DIR STATES_DIR
# For each state the game runs headless on a script that reaches the state and stays in it; the signal goes
# out as soon as the game logs the line that says it is there.
game=$1; scratch=$2; states=$3
status=0
run() {  # name marker args...
  name=$1; marker=$2; shift 2
  dir=$scratch/$name
  rm -rf "$dir" && mkdir -p "$dir" || exit 3
  mkfifo "$dir/log"
  "$game" --headless --mute --log-level off --frames 2 --dump-prefs --data-dir "$dir/data" > "$dir/before" || exit 3
  "$game" --headless --mute --log-level debug --data-dir "$dir/data" "$@" 2> "$dir/log" > /dev/null &
  pid=$!
  # One reader for the whole run: a second open of the pipe would wait without end once the game is gone.
  exec 3< "$dir/log"
  sent=""
  while read -r line <&3; do
    case "$line" in
      *"$marker"*) sent=$(date +%s%N); kill -TERM $pid; break ;;
    esac
  done
  cat <&3 > /dev/null &  # keep taking its log so it never waits on a full pipe
  wait $pid
  code=$?
  ended=$(date +%s%N)
  exec 3<&-
  if [ -z "$sent" ]; then echo "$name: the game ended before '$marker'"; status=1; return; fi
  ms=$(( (ended - sent) / 1000000 ))
  echo "$name: exit $code ${ms} ms after SIGTERM"
  [ $code -eq 143 ] || { echo "$name: expected exit 143"; status=1; }
  [ $ms -lt 1000 ] || { echo "$name: took too long"; status=1; }
  "$game" --headless --mute --log-level off --frames 1 --dump-prefs --data-dir "$dir/data" > "$dir/after"
  lost=$(grep -vxF -f "$dir/after" "$dir/before")
  [ -z "$lost" ] || { echo "$name: saved settings lost: $lost"; status=1; }
}
run loading "content folder" --level 3 --input "$states/loading.yaml"
run ad "HandleInterstitialOpened" --input "$states/ad.yaml"
run dialog "here Timescale=0" --level 3 --input "$states/dialog.yaml"
run held_key "Disable Dialog" --level 3 --input "$states/held_key.yaml"
exit $status
