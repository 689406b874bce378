#!/bin/sh
# A walkthrough the bot cannot read is a bad --autoplay like any bad argument: one line naming the file, and
# exit status 2 before anything plays. A copy of the content lacks one walkthrough and holds a broken one.
# Usage: autoplay_refusals.sh PROGRAM DIR CONTENT
set -eu
exe=$1 dir=$2 content=$3
rm -rf "$dir" && mkdir -p "$dir" && cp -r "$content" "$dir/content"
fail() { echo "autoplay refusals: $*" >&2; exit 1; }
rm "$dir/content/walkthroughs/level2.yaml"
printf -- '- wait: 1\n- wait: soon\n' > "$dir/content/walkthroughs/level3.yaml"
refused() {  # LEVEL EXPECTED-LINE
  status=0
  ROADWRIGHT_CONTENT="$dir/content" "$exe" --headless --mute --autoplay --level "$1" --data-dir "$dir/data" \
    >"$dir/out.txt" 2>"$dir/err.txt" || status=$?
  [ "$status" = 2 ] || fail "level $1: exit status $status, not 2: $(cat "$dir/err.txt")"
  [ "$(cat "$dir/err.txt")" = "$2" ] || fail "level $1: unexpected report: $(cat "$dir/err.txt")"
  [ ! -s "$dir/out.txt" ] || fail "level $1: a refused run printed a verdict: $(cat "$dir/out.txt")"
}
refused 2 "roadwright: --autoplay: no walkthrough yet: $dir/content/walkthroughs/level2.yaml"
refused 3 "roadwright: --autoplay: $dir/content/walkthroughs/level3.yaml:2: wait: expected a number, found 'soon'"
