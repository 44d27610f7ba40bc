#!/usr/bin/env bash
# A long session: `kelvaro-host run` renders hours of programme (pink noise and a tone, streamed
# from sox through a pipe, so nothing of that length touches the disk) as fast as it goes, while
# this script samples the program's resident memory. Prints the memory at intervals, the run's
# own final lines (the controls' values, blocks rendered, mean and worst block load) and the
# growth from the first sample to the largest; fails when it exceeds the allowance.
# usage: bench/host/soak.sh [--minutes M] [--interval S] [--allowance MB] [BUILD_DIR]
#   default: 24 hours of programme, a sample every 60 s, 4 MB allowance, build/release
set -euo pipefail

minutes=$((24 * 60))
interval=60
allowance_mb=4
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --minutes) minutes=$2 ;;
    --interval) interval=$2 ;;
    --allowance) allowance_mb=$2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
build=${1:-build/release}
host=$build/host/kelvaro-host/kelvaro-host
bundle=$build/adapter/bundle/Kelvaro.bundle
[[ -x $host ]] || { echo "no $host; build kelvaro-host and Kelvaro first" >&2; exit 1; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-soak.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
mkfifo "$folder/programme.au"
sox -q -n -r 44100 -c 2 -b 16 -t au "$folder/programme.au" synth $((minutes * 60)) pinknoise sine 997 \
  remix 1v0.3,2v0.2 1v0.2,2v0.3 2>/dev/null &
"$host" run "$bundle" "$folder/programme.au" >"$folder/run.out" 2>&1 &
run=$!

resident_kb() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$run/status" 2>/dev/null || true; }

echo "soak: ${minutes} min of programme at 44.1 kHz, as fast as it goes"
start=$SECONDS
first=
largest=0
while kill -0 "$run" 2>/dev/null; do
  sleep "$interval"
  kb=$(resident_kb)
  [[ -n $kb ]] || break
  first=${first:-$kb}
  largest=$((kb > largest ? kb : largest))
  echo "$((SECONDS - start)) s: resident $((kb / 1024)) MB ($kb kB)"
done
wait "$run" || { cat "$folder/run.out"; echo "soak: the run failed" >&2; exit 1; }
cat "$folder/run.out"
echo "wall time: $((SECONDS - start)) s"
[[ -n $first ]] || { echo "soak: the run ended before the first sample; lower --interval" >&2; exit 1; }
growth_kb=$((largest - first))
echo "resident memory growth: ${growth_kb} kB from the first sample to the largest (allowance ${allowance_mb} MB)"
((growth_kb <= allowance_mb * 1024))
