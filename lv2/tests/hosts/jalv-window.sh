#!/usr/bin/env bash
# jalv, on a private X server with a JACK server on its dummy back end, loads the plug-in with its
# window: the screen shows the meter window as the meter draws it, and a click on Mono switches
# the host's running instance to the mono sum.
#   jalv-window.sh LV2_PATH KELVARO_ANALYZE WORK_DIR
set -euo pipefail
bundle_path=$(realpath "$1")
analyze=$2
work=$3
uri=http://www.auvenor.example.com/lv2/kelvaro
mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.wav

pids=()
# A JACK client or server that a loaded machine left hanging may ignore the polite signal.
stop() { # stop PID
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[i]}"; done
}
trap cleanup EXIT

# A display nobody uses.
display=70
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 400x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=:$display

export JACK_DEFAULT_SERVER=kelvaro-test-$$ JACK_NO_AUDIO_RESERVATION=1
# Long periods, so that a busy machine (the whole test suite at once) does not make the clients
# miss them.
jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 2048 >"$work/jackd.log" 2>&1 &
pids+=($!)
jack_wait -w -t 10 >/dev/null 2>&1

export LV2_PATH=$bundle_path:/usr/lib/lv2
jalv.gtk3 --no-menu "$uri" >"$work/jalv.log" 2>&1 &
pids+=($!)
xdotool search --sync --name '^Kelvaro$' >/dev/null &
search=$!
for _ in $(seq 100); do kill -0 "$search" 2>/dev/null || break; sleep 0.1; done
kill "$search" 2>/dev/null && { echo "FAIL jalv opened no window"; cat "$work/jalv.log"; exit 1; }
failures=0
check() { # check WHAT COMMAND...
  local what=$1; shift
  if "$@"; then echo "PASS $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

# What the window shows after silence, drawn by the meter window itself.
sox -n -r 48000 -c 2 -b 32 -e floating-point "$work/silence.wav" trim 0 1
"$analyze" --snapshot "$work/expected.png" "$work/silence.wav" >/dev/null
sleep 1
import -window root -crop 211x776+0+0 +repage "$work/jalv-window.png"
differing=$(compare -metric AE "$work/jalv-window.png" "$work/expected.png" null: 2>&1 || true)
check "the screen shows the meter window as it draws itself ($differing pixels differ)" test "$differing" = 0

# A left-only click track through the instance; the right output carries the mono sum or nothing.
jack_metro -b 600 -f 440 -D 50 >/dev/null 2>&1 &
pids+=($!)
# Every JACK client below is bounded in time: a server stalled by a loaded machine fails the
# test instead of hanging it.
jack() { timeout -k 5 20 "$@"; }
for _ in $(seq 100); do jack jack_lsp 2>/dev/null | grep -q '^metro:' && break; sleep 0.1; done
jack jack_connect metro:600_bpm Kelvaro:in_l
record() { jack jack_rec -f "$1" -d 1 Kelvaro:out_l Kelvaro:out_r >/dev/null 2>&1; }
peak() { sox "$1" -n remix "$2" stats 2>&1 | awk '/Pk lev dB/ {print $4}'; } # peak FILE CHANNEL, in dB
record "$work/stereo.wav"
check "with Mono off the right output is silent" test "$(peak "$work/stereo.wav" 2)" = -inf
xdotool mousemove 107 705 click 1
sleep 0.5
record "$work/mono.wav"
left=$(peak "$work/mono.wav" 1) right=$(peak "$work/mono.wav" 2)
check "a click on Mono puts the mono sum on both outputs ($left, $right dB)" \
  bash -c '[[ $1 == "$2" && $1 != -inf ]]' _ "$left" "$right"
import -window root -crop 211x776+0+0 +repage "$work/jalv-window-mono.png"

echo "$(( 3 - failures )) passed, $failures failed"
((failures == 0))
