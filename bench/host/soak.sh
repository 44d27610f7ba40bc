#!/usr/bin/env bash
# A long session, in two hosts one after the other: `kelvaro-host run` with the module, then
# lv2apply (lilv's own host) with the LV2 bundle. Each renders hours of programme (pink noise and
# a tone, streamed from sox through a pipe, so nothing of that length touches the disk) as fast as
# it goes, while this script samples the host's resident memory. Prints the memory at intervals,
# the run's own final lines (kelvaro-host: the controls' values, blocks rendered, mean and worst
# block load) and the growth from the first sample to the largest; fails when it exceeds the
# allowance. kelvaro-host also leaves the meter window as it reads at the end, as a picture.
# usage: bench/host/soak.sh [--minutes M] [--interval S] [--allowance MB] [--readings PNG] [BUILD_DIR]
#   default: 24 hours of programme, a sample every 60 s, 4 MB allowance,
#   the readings in ${TMPDIR:-/tmp}/kelvaro-soak-readings.png, build/release
set -euo pipefail

minutes=$((24 * 60))
interval=60
allowance_mb=4
readings=${TMPDIR:-/tmp}/kelvaro-soak-readings.png
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --minutes) minutes=$2 ;;
    --interval) interval=$2 ;;
    --allowance) allowance_mb=$2 ;;
    --readings) readings=$2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
build=${1:-build/release}
host=$build/host/kelvaro-host/kelvaro-host
bundle=$build/adapter/bundle/Kelvaro.bundle
lv2_path=$build/lv2/bundle
lv2_uri=http://www.auvenor.example.com/lv2/kelvaro
[[ -x $host ]] || { echo "no $host; build kelvaro-host and Kelvaro first" >&2; exit 1; }
[[ -d $lv2_path/Kelvaro.lv2 ]] || { echo "no $lv2_path/Kelvaro.lv2; build the LV2 bundle first" >&2; exit 1; }
lv2_path=$(realpath "$lv2_path")  # lilv takes whole paths only

folder=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-soak.XXXXXX")
# sox waits for its pipe's reader, which a failed host never is, and outlives a plain kill there.
started=()
trap 'kill -KILL "${started[@]}" 2>/dev/null || true; rm -rf "$folder"' EXIT
ln -s /dev/null "$folder/discarded.au"  # lv2apply's output: its format from the name, its bytes nowhere

# soak NAME COMMAND...: COMMAND reads the programme from $folder/NAME.au.
soak() {
  local name=$1; shift
  mkfifo "$folder/$name.au"
  sox -q -n -r 44100 -c 2 -b 16 -t au "$folder/$name.au" synth $((minutes * 60)) pinknoise sine 997 \
    remix 1v0.3,2v0.2 1v0.2,2v0.3 >/dev/null 2>&1 &
  started+=($!)
  "$@" >"$folder/$name.out" 2>&1 &
  local run=$! start=$SECONDS first= largest=0 kb
  started+=("$run")
  echo "soak, $name: ${minutes} min of programme at 44.1 kHz, as fast as it goes"
  while kill -0 "$run" 2>/dev/null; do
    sleep "$interval"
    kb=$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$run/status" 2>/dev/null || true)
    [[ -n $kb ]] || break
    first=${first:-$kb}
    largest=$((kb > largest ? kb : largest))
    echo "$((SECONDS - start)) s: resident $((kb / 1024)) MB ($kb kB)"
  done
  wait "$run" || { cat "$folder/$name.out"; echo "soak, $name: the run failed" >&2; return 1; }
  cat "$folder/$name.out"
  echo "wall time: $((SECONDS - start)) s"
  [[ -n $first ]] || { echo "soak, $name: the run ended before the first sample; lower --interval" >&2; return 1; }
  local growth_kb=$((largest - first))
  echo "resident memory growth: ${growth_kb} kB from the first sample to the largest (allowance ${allowance_mb} MB)"
  ((growth_kb <= allowance_mb * 1024))
}

soak kelvaro-host "$host" run "$bundle" "$folder/kelvaro-host.au" --snapshot "$readings"
echo "final readings: the meter window at the end, $readings"
soak lv2apply env LV2_PATH="$lv2_path" lv2apply -i "$folder/lv2apply.au" -o "$folder/discarded.au" "$lv2_uri"
