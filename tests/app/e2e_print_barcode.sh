#!/usr/bin/env bash
# End to end on a desktop: the real program under Xvfb with a window manager (see e2e_desktop.sh), driven by
# xdotool. It generates a run of 140 IDs, presses Ctrl+B, checks that the preview opens maximised, takes a
# screenshot and decodes the Data Matrix codes on it with dmtxread; Esc then closes the preview.
# Usage: e2e_print_barcode.sh KESTROVA KESTROVA-BATCH [SCREENSHOT.png]
set -euo pipefail

program=$1
batch=$2
shot=${3:-$PWD/e2e_print_barcode.png}
start=12345600000
count=140
width=1600
height=1000

source "$(dirname "$0")/e2e_desktop.sh"

generateIds $start $count

xdotool key ctrl+b
for _ in $(seq 200); do
    [[ -n $(activeTitle) && $(activeTitle) != Kestrova ]] && break
    sleep 0.1
done
[[ -n $(activeTitle) && $(activeTitle) != Kestrova ]] || fail "Ctrl+B opened no preview window"
preview=$(xdotool getactivewindow)
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$preview")"
((WIDTH == width && HEIGHT >= height - 100)) || fail "the preview is ${WIDTH}x${HEIGHT}, not maximised"
import -window root "$shot"
echo "preview: $(xdotool getwindowname "$preview"), ${WIDTH}x${HEIGHT}; screenshot $shot"

# Every code read must be a label of the list (an ID with its check digits); the page shows many more than the
# 20 asked for.
expected=$("$batch" ids --start $start --inc 1 --count $count | tr -d '\r')
decoded=$(dmtxread -n -N 20 -m 120000 "$shot" | sort -u)
found=$(grep -c . <<<"$decoded" || true)
((found >= 20)) || fail "dmtxread read $found codes from the preview:"$'\n'"$decoded"
while read -r code; do
    grep -qx "$code" <<<"$expected" || fail "a code that is not a label of the list: $code"
done <<<"$decoded"
echo "decoded $found Data Matrix codes from the preview, all of the list"

xdotool key Escape
waitForActive Kestrova || fail "Esc did not bring the main window back"
