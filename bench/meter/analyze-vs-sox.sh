#!/usr/bin/env bash
# kelvaro-analyze against its peers on the same 10-minute 44.1 kHz stereo float WAV, all reading
# the file from the page cache. Goals: the default run (meter, whole-file levels and loudness) at
# least 4x faster than `sox FILE -n stats`; the run with --true-peak at least as fast as ffmpeg's
# loudness filter with true peak. The run with --no-loudness shows what the loudness costs.
# usage: bench/meter/analyze-vs-sox.sh [BUILD_DIR]   (default build/release)
set -euo pipefail

build=${1:-build/release}
analyzer=$build/tools/kelvaro-analyze/kelvaro-analyze
file=${TMPDIR:-/tmp}/kelvaro-bench-10min.wav
[[ -x $analyzer ]] || { echo "no $analyzer; build kelvaro-analyze first" >&2; exit 1; }
if [[ ! -f $file ]]; then
  # Pink noise and a tone under a slow tremolo: levels that move, like programme material.
  sox -n -r 44100 -c 2 -b 32 -e floating-point "$file" \
    synth 600 pinknoise sine 440 remix 1v0.3,2v0.2 1v0.2,2v0.3 tremolo 0.3 60
fi
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
hyperfine -N --warmup 1 --runs "${RUNS:-7}" --export-json "${file%.wav}.json" \
  "$analyzer $file" "sox $file -n stats" "$analyzer --no-loudness $file" \
  "$analyzer --true-peak $file" "ffmpeg -nostdin -hide_banner -nostats -i $file -af ebur128=peak=true -f null -"
python3 - "${file%.wav}.json" <<'PY'
import json, sys
analyzer, sox, lean, true_peak, ffmpeg = (r["median"] for r in json.load(open(sys.argv[1]))["results"])
print(f"medians: kelvaro-analyze {analyzer * 1e3:.0f} ms, sox stats {sox * 1e3:.0f} ms, "
      f"ratio {sox / analyzer:.2f}x (goal 4x)")
print(f"medians: kelvaro-analyze --no-loudness {lean * 1e3:.0f} ms, ratio to sox stats {sox / lean:.2f}x")
print(f"medians: kelvaro-analyze --true-peak {true_peak * 1e3:.0f} ms, ffmpeg ebur128 {ffmpeg * 1e3:.0f} ms, "
      f"ratio {ffmpeg / true_peak:.2f}x (goal 1x)")
PY
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
