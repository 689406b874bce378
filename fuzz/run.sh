#!/usr/bin/env bash
# ./rw fuzz TARGET SECONDS: builds one libFuzzer target (scene, input_script, settings or store), gathers its
# seeds from content/ and runs it that long. New inputs it finds stay in build/fuzz/corpus/TARGET for the next
# run; a crash is written to build/fuzz/findings/ and fails the run.
set -eu
cd "$(dirname "$0")/.."
target=${1:-}
seconds=${2:-30}
case "$target" in
  scene|input_script|settings|store) ;;
  *) echo "usage: ./rw fuzz scene|input_script|settings|store [SECONDS]" >&2; exit 2 ;;
esac
build=build/fuzz
[ -f "$build/build.ninja" ] || cmake --preset fuzz >/dev/null
cmake --build "$build" --target "fuzz_$target"

seeds=$build/seeds/$target
corpus=$build/corpus/$target
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$build/findings"
case "$target" in
  scene)
    cp content/scenes/*.yaml "$seeds/"
    for f in content/prefabs/*.yaml; do
      { printf 'prefabs: [fuzz.yaml]\nobjects: []\n#prefab\n'; cat "$f"; } > "$seeds/prefab_$(basename "$f")"
    done ;;
  input_script) cp content/walkthroughs/*.yaml "$seeds/" ;;
  settings)
    # The first byte picks the reader (see fuzz/fuzz_settings.cpp).
    n=0
    for f in sandbox_ads ads links; do
      { printf "\\$(printf '%03o' $n)"; cat "content/settings/$f.yaml"; } > "$seeds/$f.yaml"
      n=$((n + 1))
    done
    { printf '\003'; cat content/scenes/build.yaml; } > "$seeds/build.yaml" ;;
  store) cp fuzz/seeds/store/* "$seeds/" ;;
esac
# The targets write each input to a scratch file; in memory the store's synced writes cost nothing, which makes
# its runs about twenty times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
exec "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$build/findings/$target-" "$corpus" "$seeds"
