#!/usr/bin/env bash
# Prints to every file device on a disk that fills up: each print must fail with a message naming the file,
# leave the earlier file at that name as it was and leave no partial or temporary file beside it.
# Needs root to mount a small tmpfs; skipped (status 77) where mounting is not allowed.
# Usage: full_disk_print_test.sh KESTROVA-BATCH
set -euo pipefail

batch=$1
disk=$(mktemp -d /tmp/kestrova-full.XXXXXX)
cleanup() {
    umount "$disk" 2>/dev/null || true
    rmdir "$disk"
}
trap cleanup EXIT
if [[ $(id -u) -ne 0 ]] || ! mount -t tmpfs -o size=8k tmpfs "$disk" 2>/dev/null; then
    echo "skipped: cannot mount a small disk here"
    exit 77
fi

status=0
for device in PDFFile:pdf TextFile:txt ReportTextFile:txt ArchiveFile:raf GraphicFile:png; do
    name=${device%:*}
    file="$disk/labels.${device#*:}"
    rm -f "$disk"/*
    echo "the earlier list" >"$file"
    if "$batch" print --template "$(dirname "$batch")/BForm.rtm" --start 12345600000 --inc 1 --count 1000 --resolution 50 \
        --device "$name" -o "$file" 2>"$disk.err"; then
        echo "FAILED: $name reported success on a full disk" >&2
        status=1
    fi
    message=$(grep -v XDG_RUNTIME_DIR "$disk.err" | tr '\r' '\n' | tail -n 1)
    [[ $message == "Cannot write file $file"* ]] || { echo "FAILED: $name said: $message" >&2; status=1; }
    [[ $(cat "$file") == "the earlier list" ]] || { echo "FAILED: $name damaged the earlier file" >&2; status=1; }
    left=$(ls "$disk")
    [[ $left == "$(basename "$file")" ]] || { echo "FAILED: $name left: $left" >&2; status=1; }
    echo "$name: $message"
done
rm -f "$disk.err"
exit $status
