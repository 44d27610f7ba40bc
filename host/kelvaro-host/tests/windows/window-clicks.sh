#!/bin/sh
# window-clicks.sh BIN PREFIX: a user's clicks on Mono and Link in kelvaro-host.exe's real window
# under wine (xdotool on a virtual X server), the window closed with Alt+F4; the run must report
# both switched on: window message -> editor -> effect callback -> automation tokens -> control.
# PREFIX is the window tests' wine prefix, made here when missing.
bin=$1
export WINEPREFIX="$2" WINEDEBUG=-all
mkdir -p "$WINEPREFIX" || exit 1
out=$(mktemp) || exit 1
xvfb-run -a -s "-screen 0 1024x1024x24" sh -c '
  wineserver -p0
  [ -f "$WINEPREFIX/system.reg" ] || { wine wineboot --init && "$0"; }
  cd "$1" && wine kelvaro-host.exe run Kelvaro.dpm --window >"$2" 2>&1 &
  window=$(timeout 120 xdotool search --sync --name "Kelvaro Host" | head -1)
  sleep 2 # the editor opens in the window once it is shown
  xdotool mousemove --window "$window" 107 705 click 1 # Mono, at (78, 686, 137, 725)
  xdotool mousemove --window "$window" 167 705 click 1 # Link, at (138, 686, 197, 725)
  sleep 1
  xdotool windowfocus "$window" key --window "$window" alt+F4
  wait
  wineserver -w' "$(dirname "$0")/../../../../scripts/wine-arial.sh" "$bin" "$out"
grep -q "controls: Mono = On, Link = On" "$out"
status=$?
[ $status -eq 0 ] || cat "$out"
rm -f "$out"
exit $status
