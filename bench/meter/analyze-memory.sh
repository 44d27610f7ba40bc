#!/usr/bin/env bash
# kelvaro-analyze's peak memory (maximum resident set) on a 10-minute 44.1 kHz stereo float WAV,
# with the default block and with one frame a block (26.5 million blocks) and a plot. Goal: the
# two within a few MB of each other, since nothing kept per input grows with the block count.
# usage: bench/meter/analyze-memory.sh [BUILD_DIR]   (default build/release)
set -euo pipefail

build=${1:-build/release}
analyzer=$build/tools/kelvaro-analyze/kelvaro-analyze
file=${TMPDIR:-/tmp}/kelvaro-bench-10min.wav
plot=$(mktemp --suffix=.png)
trap 'rm -f "$plot"' EXIT
[[ -x $analyzer ]] || { echo "no $analyzer; build kelvaro-analyze first" >&2; exit 1; }
if [[ ! -f $file ]]; then
  # The same file as analyze-vs-sox.sh: pink noise and a tone under a slow tremolo.
  sox -n -r 44100 -c 2 -b 32 -e floating-point "$file" \
    synth 600 pinknoise sine 440 remix 1v0.3,2v0.2 1v0.2,2v0.3 tremolo 0.3 60
fi

peak_mb() {
  /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.1f", $1 / 1024 }'
}
default=$(peak_mb "$analyzer" "$file")
single=$(peak_mb "$analyzer" --block 1 --plot "$plot" "$file")
echo "peak memory: default block ${default} MB, --block 1 --plot ${single} MB"
