#!/bin/sh
# Runs a Windows program under wine, quietly: the emulator of the cross build's tests and tools.
# The wine server is started to stay a minute after its last program (when none is running), so
# that programs run one after another do not meet a server that is shutting down.
wineserver -p60 2>/dev/null
WINEDEBUG=-all exec wine "$@"
