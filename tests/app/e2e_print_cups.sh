#!/usr/bin/env bash
# End to end on a desktop (see e2e_desktop.sh) with a real print server (see private_cups.sh): the program
# generates a run of IDs, Ctrl+B opens the barcode preview, Ctrl+P its print dialog, which offers the system's
# default queue, and Enter prints. The queue's cups-pdf driver writes the job as a PDF, whose Data Matrix codes
# must be the labels of the list, every one. Needs root, as cups-pdf does.
# Usage: e2e_print_cups.sh KESTROVA KESTROVA-BATCH [SCREENSHOT.png]
set -euo pipefail

program=$1
batch=$2
shot=${3:-$PWD/e2e_print_cups.png}
start=12345600000
count=30
width=1600
height=1000

source "$(dirname "$0")/../cups/private_cups.sh"
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
trap stopPrivateCups EXIT
# Started before the program, which finds its printers through CUPS_SERVER.
startPrivateCups
addPdfQueue KestrovaPDF
lpadmin -d KestrovaPDF || fail "cannot make KestrovaPDF the default queue"

title="KestrovaWindowPrint$$"
printed() { cupsPdfFiles "$title"; }
# Run by the desktop's cleanup, which takes over the exit trap.
cleanupExtra() {
    rm -f $(printed)
    stopPrivateCups
}
source "$(dirname "$0")/e2e_desktop.sh"
# The layout is read from its file at every print: the job gets a title of its own.
sed -i "s/\"DocumentName\": \"[^\"]*\"/\"DocumentName\": \"$title\"/" "$work/app/BForm.rtm"

generateIds $start $count

xdotool key ctrl+b
waitForActive "Print Preview - $title" || fail "Ctrl+B opened no preview: $(activeTitle)"
sleep 1
xdotool key ctrl+p
waitForActive Print || fail "Ctrl+P opened no print dialog: $(activeTitle)"
sleep 0.5
import -window root "$shot"
echo "print dialog: screenshot $shot"
xdotool key Return
waitForActive "Print Preview - $title" || fail "the print dialog did not close: $(activeTitle)"

expectPrintedLabels "$title" KestrovaPDF "$batch" $start $count

xdotool key Escape
waitForActive Kestrova || fail "Esc did not bring the main window back"
