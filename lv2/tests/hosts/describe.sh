#!/usr/bin/env bash
# lilv's tools find the bundle and read its ports as the effect describes them; sord_validate
# accepts its descriptions against the LV2 schemas.
#   describe.sh LV2_PATH
set -euo pipefail
bundle_path=$(realpath "$1")
uri=http://www.auvenor.example.com/lv2/kelvaro
export LV2_PATH=$bundle_path:/usr/lib/lv2
failures=0
check() { # check WHAT COMMAND...
  local what=$1; shift
  if "$@"; then echo "PASS $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

lv2ls | grep -qx "$uri" && listed=1 || listed=0
check "lv2ls lists the plug-in" test "$listed" = 1

info=$(lv2info "$uri")
# One port's block of lv2info: from "Port N:" to the next empty line.
port_block() { awk -v want="Port $1:" '$0 ~ want {on=1} on && /^$/ {exit} on' <<<"$info"; }
check "audio ports" bash -c '[[ "$(grep -c "Symbol: *\(in\|out\)_[lr]$" <<<"$1")" == 4 ]]' _ "$info"
check "Mono is a toggle defaulting to off" bash -c \
  'grep -q "Name: *Mono" <<<"$1" && grep -q "Default: *0.000000" <<<"$1" && grep -q "Maximum: *1.000000" <<<"$1" && grep -q "toggled" <<<"$1"' _ "$(port_block 4)"
check "Link is a toggle defaulting to off" bash -c \
  'grep -q "Name: *Link" <<<"$1" && grep -q "Default: *0.000000" <<<"$1" && grep -q "toggled" <<<"$1"' _ "$(port_block 5)"
check "Reset is a trigger" bash -c 'grep -q "Name: *Reset" <<<"$1" && grep -q "trigger" <<<"$1"' _ "$(port_block 6)"
check "nineteen meter outputs" bash -c '[[ "$(grep -c "OutputPort" <<<"$1")" == 21 ]]' _ "$info"
check "the meter outputs' names" bash -c 'grep -q "Name: *Peak left" <<<"$1" && grep -q "Name: *Correlation" <<<"$1"' _ "$info"
check "the window" bash -c 'grep -q "$2#ui" <<<"$1" && grep -q "X11UI" <<<"$1"' _ "$info" "$uri"

schemas=$(find /usr/lib/lv2 -name '*.ttl' | sort)
# shellcheck disable=SC2086
validation=$(sord_validate $schemas "$bundle_path"/Kelvaro.lv2/*.ttl 2>&1) && valid=1 || valid=0
[[ $valid == 1 ]] || echo "$validation"
check "sord_validate accepts the descriptions" test "$valid" = 1

echo "$(( 9 - failures )) passed, $failures failed"
((failures == 0))
