#!/usr/bin/env bash
# kelvaro-host's peak memory against the input's length: `run` streams the audio, so a file 30
# times longer must not take more memory. Inputs are 16-bit FLAC (small on disk); the output is
# written as the user would get it (32-bit float WAV) and removed afterwards.
# Goal: peak resident memory of the 60-minute run within 16 MB of the 2-minute run's.
# usage: bench/host/stream-memory.sh [BUILD_DIR]   (default build/release)
set -euo pipefail

build=${1:-build/release}
host=$build/host/kelvaro-host/kelvaro-host
bundle=$build/adapter/bundle/Kelvaro.bundle
folder=${TMPDIR:-/tmp}/kelvaro-host-stream-bench
[[ -x $host ]] || { echo "no $host; build kelvaro-host and Kelvaro first" >&2; exit 1; }
mkdir -p "$folder"
trap 'rm -f "$folder"/out.wav "$folder"/.out.wav.*' EXIT

peak_kb() {
  /usr/bin/time -v "$host" run "$bundle" "$1" --output "$folder/out.wav" 2>&1 >/dev/null |
    sed -n 's/.*Maximum resident set size (kbytes): //p'
}

declare -A peak
for minutes in 2 60; do
  input=$folder/noise-${minutes}min.flac
  [[ -f $input ]] || sox -n -r 44100 -c 2 -b 16 "$input" synth $((minutes * 60)) pinknoise sine 440 remix 1v0.3,2v0.2 1v0.2,2v0.3
  peak[$minutes]=$(peak_kb "$input")
  echo "${minutes} min: peak resident $((peak[$minutes] / 1024)) MB"
done
growth=$(((peak[60] - peak[2]) / 1024))
echo "growth from 2 to 60 minutes: ${growth} MB (goal: at most 16 MB)"
((growth <= 16))
