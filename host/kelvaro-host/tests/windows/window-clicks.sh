#!/bin/sh
# window-clicks.sh BIN PREFIX CASE: a user's clicks in kelvaro-host.exe's real window under wine
# (xdotool on a virtual X server of its own), judged by what the X server shows of the window and
# by what the run prints. The expected pictures are the program's own --snapshot of the state the
# clicks must bring (drawn by the same GDI, so equal pixel for pixel); the snapshot tests compare
# those with the Linux program's. PREFIX is the window tests' wine prefix, made when missing.
#
#   mono-and-link  Mono and Link clicked after the demonstration programme: the window shows both
#                  on and the run reports them on (window message -> editor -> effect callback ->
#                  automation tokens -> control)
#   link-layout    Link clicked after a full-scale sine: the per-channel dynamic-range bars and
#                  read-outs give way to the combined ones, as with Link on from the start
#   reset-over     Reset clicked while a quieter sine plays in real time after full-scale overs:
#                  both all-time peak read-outs go from "over" to the quieter level, and the
#                  audio is still playing when the window is closed
if [ -z "$KELVARO_WINDOW_SESSION" ]; then
  mkdir -p "$2" || exit 1
  KELVARO_WINDOW_SESSION=1 exec xvfb-run -a -s "-screen 0 1024x1024x24" sh "$0" "$@"
fi
bin=$1 case=$3
export WINEPREFIX="$2" WINEDEBUG=-all
arial="$(cd "$(dirname "$0")/../../../../scripts" && pwd)/wine-arial.sh"
work=$(mktemp -d) || exit 1

# Places in the window, as ImageMagick geometry (WxH+X+Y).
kWindow=211x776+0+0
kPeakReadoutL=35x14+28+102
kPeakReadoutR=35x14+150+102
kRmsReadoutL=36x14+28+646
kRmsReadoutR=36x14+147+646
kResetButton=59x39+18+686
# Button centres.
kReset="47 705"
kMono="107 705"
kLink="167 705"

# snapshot NAME ARGS...: the picture the program saves at the end of run ARGS, as NAME.png.
snapshot() {
  name=$1
  shift
  wine kelvaro-host.exe run Kelvaro.dpm "$@" --snapshot "$(winepath -w "$work/$name.png")" >"$work/$name.txt" 2>&1 ||
    { cat "$work/$name.txt"; return 1; }
}

# open_window ARGS...: run ARGS in a shown window, in the background.
open_window() {
  wine kelvaro-host.exe run Kelvaro.dpm "$@" --window >"$work/run.txt" 2>&1 &
  host=$!
  window=$(timeout 120 xdotool search --sync --name "Kelvaro Host" | head -1)
  [ -n "$window" ] || { echo "no window appeared"; return 1; }
}

# close_window: Alt+F4 as a user closes it; a program still running after that is ended.
close_window() {
  [ -z "$window" ] || xdotool windowfocus "$window" key --window "$window" alt+F4
  window=
  [ -n "$host" ] || return 0
  for _ in $(seq 150); do
    kill -0 "$host" 2>/dev/null || break
    sleep 0.2
  done
  closed=true
  kill -0 "$host" 2>/dev/null && { echo "the window did not close"; kill "$host"; closed=false; }
  wait "$host"
  host=
  $closed
}

click() {
  xdotool mousemove --sync --window "$window" "$1" "$2" click 1
}

# shows EXPECTED...: the window now shows, for each EXPECTED (NAME@REGION, or NAME for the whole
# window), the pixels of picture NAME in REGION.
shows() {
  import -window "$window" "$work/window.png" || return 1
  for expected; do
    name=${expected%@*}
    region=${expected#"$name"}
    region=${region#@}
    [ "$(compare -metric AE "$work/window.png[${region:-$kWindow}]" "$work/$name.png[${region:-$kWindow}]" null: 2>&1)" = 0 ] ||
      return 1
  done
}

# await SECONDS WHAT EXPECTED...: polls the window until it shows EXPECTED (as for shows).
await() {
  seconds=$1 what=$2
  shift 2
  deadline=$(($(date +%s) + seconds))
  until shows "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] ||
      { echo "the window did not show $what within $seconds s: expected $*, last seen $work/window.png"; return 1; }
    sleep 0.2
  done
}

# differ A B REGION: pictures A and B differ in REGION, so that telling them apart means something.
differ() {
  [ "$(compare -metric AE "$work/$1.png[$3]" "$work/$2.png[$3]" null: 2>&1)" != 0 ] ||
    { echo "$1 and $2 look the same at $3"; return 1; }
}

# clicks_bring INPUT SETTINGS BUTTON...: after INPUT the window shows what the program draws of it;
# the clicks on BUTTON... bring what it draws with SETTINGS (--set options) from the start.
clicks_bring() {
  input=$1 settings=$2
  shift 2
  snapshot before $input && snapshot after $input $settings && differ before after $kWindow &&
    open_window $input && await 60 "the state before the clicks" before || return 1
  for button; do
    click $button
  done
  await 30 "the state the clicks bring" after
}

mono_and_link() {
  clicks_bring "" "--set Mono=On --set Link=On" "$kMono" "$kLink" && close_window &&
    grep -q "controls: Mono = On, Link = On" "$work/run.txt"
}

link_layout() {
  clicks_bring test-data/full-scale-sine.wav "--set Link=On" "$kLink"
}

reset_over() {
  snapshot overs test-data/full-scale-sine.wav && snapshot quiet test-data/quiet-sine.wav &&
    differ overs quiet $kPeakReadoutL && differ overs quiet $kPeakReadoutR &&
    open_window test-data/overs-then-quiet.wav --realtime &&
    # the RMS read-outs at the quieter level tell that the overs are past, so Reset is not undone
    await 60 "\"over\" held while the quieter sine plays" overs@$kPeakReadoutL overs@$kPeakReadoutR \
      quiet@$kRmsReadoutL quiet@$kRmsReadoutR || return 1
  click $kReset
  await 20 "the quieter sine's peaks and the button up after Reset" quiet@$kPeakReadoutL quiet@$kPeakReadoutR \
    quiet@$kResetButton && close_window || return 1
  grep -q "stopped when the window was closed" "$work/run.txt" ||
    { echo "the input had ended before the window was closed"; return 1; }
}

cd "$bin" || exit 1
wineserver -p0
[ -f "$WINEPREFIX/system.reg" ] || { wine wineboot --init && sh "$arial"; }
case $case in
  mono-and-link) mono_and_link ;;
  link-layout) link_layout ;;
  reset-over) reset_over ;;
  *) echo "unknown case $case"; false ;;
esac
status=$?
close_window || status=1
wineserver -w
if [ $status -eq 0 ]; then
  rm -rf "$work"
else
  cat "$work/run.txt" 2>/dev/null
  echo "pictures kept in $work"
fi
exit $status
