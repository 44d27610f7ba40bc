#!/bin/sh
# wine-window-run.sh PREFIX PROGRAM ARGS...: runs a Windows program that opens real windows under
# wine, on a virtual X server of its own, in a wine prefix kept for such programs. The prefix's
# server ends with the program, so the next run starts afresh on its own X server; the first run
# makes the prefix, in which Arial is Liberation Sans.
prefix=$1
shift
mkdir -p "$prefix" || exit 1
export WINEPREFIX="$prefix" WINEDEBUG=-all
arial="$(dirname "$0")/../scripts/wine-arial.sh"
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c 'wineserver -p0 && { [ -f "$WINEPREFIX/system.reg" ] || { wine wineboot --init && "$0"; }; } && wine "$@"; status=$?; wineserver -w; exit $status' "$arial" "$@"
