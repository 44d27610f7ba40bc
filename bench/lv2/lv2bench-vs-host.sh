#!/usr/bin/env bash
# The meter's cost per block as an LV2 plug-in, timed by lv2bench (lilv's benchmark host), against
# the same effect in kelvaro-host behind the adapter, timed by its render-load line: the same block
# lengths, the same number of frames. Each figure is the least of several runs, the one least
# disturbed by whatever else the machine is doing.
#
# lv2bench instantiates at 48 kHz and feeds both inputs from one silent buffer, so the host plays
# silence at 48 kHz too (the meter's work depends on the rate: its peak hold, counted in samples,
# decides how often a block takes the quick path), and pink noise for the cost on a real signal.
# The host prints the load in steps of 0.01% of a block's duration; the step, in microseconds, is
# printed beside its figures.
# usage: bench/lv2/lv2bench-vs-host.sh [BUILD_DIR]   (default build/release)
set -euo pipefail

build=${1:-build/release}
host=$build/host/kelvaro-host/kelvaro-host
bundle=$build/adapter/bundle/Kelvaro.bundle
lv2_path=$build/lv2/bundle
uri=http://www.auvenor.example.com/lv2/kelvaro
frames=2880000 # a minute at 48 kHz
rate=48000 # lv2bench's
runs=5
[[ -x $host && -d $bundle && -d $lv2_path/Kelvaro.lv2 ]] ||
  { echo "build kelvaro-host, Kelvaro and kelvaro_lv2_bundle in $build first" >&2; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
sox -n -r $rate -c 2 -b 32 -e floating-point "$folder/silence.wav" trim 0 ${frames}s
sox -n -r $rate -c 2 -b 32 -e floating-point "$folder/noise.wav" synth ${frames}s pinknoise pinknoise gain -n -6

least() { sort -g | head -1; }

# Microseconds per block, from lv2bench's seconds for all the whole blocks in the length.
lv2bench_us() { # lv2bench_us BLOCK
  for _ in $(seq $runs); do
    LV2_PATH=$(realpath "$lv2_path") lv2bench -b "$1" -n $frames "$uri" |
      awk -v blocks=$((frames / $1)) '{ printf "%.3f\n", $1 / blocks * 1e6 }'
  done | least
}

# Microseconds per block, from the host's mean render load over the block's duration.
host_us() { # host_us BLOCK FILE
  for _ in $(seq $runs); do
    "$host" run "$bundle" "$2" --block "$1" |
      sed -n 's/^render load: mean \([0-9.]*\)%.*/\1/p' |
      awk -v block="$1" -v rate=$rate '{ printf "%.3f\n", $1 / 100 * block / rate * 1e6 }'
  done | least
}

echo "per-block cost in microseconds, $frames frames at $rate Hz, least of $runs runs"
printf '%6s %10s %14s %12s %10s\n' block lv2bench "host, silence" "host, noise" "host step"
for block in 64 256 1024; do # the host's engine runs blocks of at most 1024 frames
  printf '%6d %10s %14s %12s %10.3f\n' "$block" "$(lv2bench_us $block)" "$(host_us $block "$folder/silence.wav")" \
    "$(host_us $block "$folder/noise.wav")" "$(awk -v b=$block -v r=$rate 'BEGIN { print 0.0001 * b / r * 1e6 }')"
done
