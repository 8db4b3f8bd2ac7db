#!/usr/bin/env bash
# End to end on a desktop (see e2e_desktop.sh): F12 shows the Modify buttons; "Modify Barcode Form" opens the
# designer on BForm.rtm; the barcode is dragged 40 pixels to the right at 100 percent; Ctrl+W asks the close
# query, answered Yes. The layout file must then hold the barcode moved right by about 10 mm (and by snapping
# at most 1 mm up or down) with nothing else changed, and config.ini the layout's name.
# Usage: e2e_modify_barcode.sh KESTROVA [SCREENSHOT.png]
set -euo pipefail

program=$1
shot=${2:-$PWD/e2e_modify_barcode.png}
width=1600
height=1000

source "$(dirname "$0")/e2e_desktop.sh"
cp "$work/app/BForm.rtm" "$work/BForm.before.rtm"

xdotool key F12
sleep 0.3
# The button's place on the main window, whose layout is fixed: {208, 448, 141, 41}.
xdotool mousemove --window "$main" 278 468 click 1
waitForActive "Kestrova Designer - BForm.rtm" || fail "Modify Barcode Form opened no designer"
designer=$(xdotool getactivewindow)
xdotool windowsize --sync "$designer" 1400 900 windowmove --sync "$designer" 0 0
xdotool key ctrl+0
sleep 1
import -window root "$work/designer.png"

# The detail band's first column is drawn in full black, the further columns faintly: the black pixels of the
# design view (left of the docks, below the rulers) are the first label's barcode and ID text.
read -r x y w h < <(convert "$work/designer.png" -crop 1000x500+80+230 +repage -fill white +opaque black -trim \
    -format '%X %Y %w %h\n' info: | tr -d '+')
((w > 10 && h > 10)) || fail "no label drawn on the design view"
fromX=$((80 + x + w / 2))
fromY=$((230 + y + 12))
xdotool mousemove "$fromX" "$fromY" mousedown 1
for step in 10 20 30 40; do
    xdotool mousemove "$((fromX + step))" "$fromY"
    sleep 0.1
done
xdotool mouseup 1
sleep 0.5
import -window root "$shot"
[[ $(activeTitle) == "Kestrova Designer - BForm.rtm*" ]] || fail "the drag changed nothing: $(activeTitle)"

xdotool key ctrl+w
waitForActive Confirm || fail "closing asked no question"
xdotool key alt+y
waitForActive Kestrova || fail "the designer did not close"

python3 - "$work/BForm.before.rtm" "$work/app/BForm.rtm" <<'PY' || fail "the layout file is not as expected"
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:])
def elements(layout):
    found = {}
    def walk(node):
        if isinstance(node, dict):
            if "Name" in node and "Left" in node:
                found[node["Name"]] = node
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    walk(layout)
    return found
old, new = elements(before), elements(after)
moved = [name for name in old if old[name] != new.get(name)]
assert moved == ["IDBarCode"], f"changed: {moved}"
shift = new["IDBarCode"]["Left"] - old["IDBarCode"]["Left"]
assert 8000 <= shift <= 12000, f"moved by {shift} um"
# Snapping may align the barcode's bottom with the ID text's top, a fraction of a millimetre away.
drop = new["IDBarCode"]["Top"] - old["IDBarCode"]["Top"]
assert abs(drop) <= 1000, f"moved down by {drop} um"
print(f"IDBarCode moved right by {shift / 1000} mm; nothing else changed")
PY
tr -d '\r' <"$work/app/config.ini" | grep -qx 'BarcodeTemplateFile=BForm.rtm' || fail "config.ini: $(cat "$work/app/config.ini")"
echo "config.ini holds BarcodeTemplateFile=BForm.rtm; screenshot $shot"
