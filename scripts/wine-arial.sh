#!/bin/sh
# wine-arial.sh [PREFIX]: makes Arial mean Liberation Sans (metric-compatible, same advance
# widths) in a wine prefix (default: wine's own), so that text drawn in Arial under wine has
# Arial's widths by design rather than by whatever font the system's font matching picks.
# The prefix must exist; running it again changes nothing.
[ -n "$1" ] && export WINEPREFIX="$1"
export WINEDEBUG=-all
exec wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
  /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null
