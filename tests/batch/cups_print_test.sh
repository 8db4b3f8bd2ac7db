#!/usr/bin/env bash
# Prints the barcode labels with kestrova-batch on a real CUPS queue whose driver (cups-pdf) writes PDF files,
# and decodes the Data Matrix codes of the PDF it wrote. A printer CUPS does not know and a queue that refuses
# jobs must give clear errors, and nothing may print on another queue instead.
#
# The print server is a private one (see private_cups.sh), so the test runs alike on a desktop, in CI and in a
# fresh chroot.
# Usage: cups_print_test.sh KESTROVA-BATCH
set -euo pipefail

batch=$1
count=12
start=12345600000

source "$(dirname "$0")/../cups/private_cups.sh"
work=$(mktemp -d /tmp/kestrova-cups-print.XXXXXX)
cleanup() {
    stopPrivateCups
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    cupsLog >&2
    exit 1
}

startPrivateCups
addPdfQueue KestrovaPDF
# A job meant for a missing printer would land on the default queue if the name were not checked.
lpadmin -d KestrovaPDF || fail "cannot make KestrovaPDF the default queue"
addPdfQueue KestrovaRefuses
cupsreject KestrovaRefuses || fail "cannot make KestrovaRefuses refuse jobs"

title="KestrovaCupsTest$$"
sed "s/\"DocumentName\": \"[^\"]*\"/\"DocumentName\": \"$title\"/" "$(dirname "$batch")/BForm.rtm" > "$work/BForm.rtm"
grep -q "$title" "$work/BForm.rtm" || fail "the layout has no document name to replace"
printed() { cupsPdfFiles "$title"; }
trap 'rm -f $(printed); cleanup' EXIT

print() { "$batch" print --template "$work/BForm.rtm" --start $start --inc 1 --count $count --device Printer "$@"; }

# Unknown and refusing queues: an error naming the printer, exit status 1, and no job anywhere.
if print --printer NoSuchPrinter 2>"$work/err"; then fail "printing to NoSuchPrinter succeeded"; fi
grep -q "^Printer not found: NoSuchPrinter$" "$work/err" || fail "unknown printer: $(cat "$work/err")"
if print --printer KestrovaRefuses 2>"$work/err"; then fail "printing to a queue that refuses jobs succeeded"; fi
grep -q "^Cannot print to KestrovaRefuses: " "$work/err" || fail "refusing queue: $(cat "$work/err")"
[[ -z $(lpstat -W all -o) ]] || fail "a failed print left a job: $(lpstat -W all -o)"

print --printer KestrovaPDF || fail "printing to KestrovaPDF failed"
expectPrintedLabels "$title" KestrovaPDF "$batch" $start $count
