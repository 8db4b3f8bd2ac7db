#!/usr/bin/env bash
# Prints the barcode labels with kestrova-batch on a real CUPS queue whose driver (cups-pdf) writes PDF files,
# and decodes the Data Matrix codes of the PDF it wrote. A printer CUPS does not know and a queue that refuses
# jobs must give clear errors, and nothing may print on another queue instead.
#
# The test starts a cupsd of its own on a private socket (CUPS_SERVER), so it neither needs nor touches the
# machine's print server, and runs alike on a desktop, in CI and in a fresh chroot.
# Usage: cups_print_test.sh KESTROVA-BATCH
set -euo pipefail

batch=$1
count=12
start=12345600000

# CUPS runs the cups-pdf driver only as root (the driver is installed for root alone).
if [[ $(id -u) -ne 0 ]]; then
    echo "skipped: printing through cups-pdf needs root"
    exit 77
fi

work=$(mktemp -d /tmp/kestrova-cups.XXXXXX)
cupsd_pid=
cleanup() {
    if [[ -n $cupsd_pid ]]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -f $work/log/error_log ]] && tail -n 20 "$work/log/error_log" >&2
    exit 1
}

# A private scheduler: its own configuration, spool and logs; filters run as lp, so lp may enter the spool.
mkdir -p "$work"/{conf/ppd,spool/tmp,cache,state,log}
chmod 755 "$work" "$work/conf"
chgrp lp "$work/spool" "$work/spool/tmp"
chmod 0710 "$work/spool"
chmod 1770 "$work/spool/tmp"
cat > "$work/conf/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
User lp
Group lp
CONF
export CUPS_SERVER=$work/cups.sock
/usr/sbin/cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
cupsd_pid=$!
# lpstat -r exits with 0 whether or not the scheduler answers; only its words tell.
scheduler_running() { [[ $(lpstat -r 2>&1) == "scheduler is running" ]]; }
for _ in $(seq 100); do
    scheduler_running && break
    sleep 0.1
done
scheduler_running || fail "cupsd did not start"

add_queue() {
    lpadmin -p "$1" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd -E 2>"$work/lpadmin.err" \
        || fail "cannot add the queue $1: $(cat "$work/lpadmin.err")"
}
add_queue KestrovaPDF
# A job meant for a missing printer would land on the default queue if the name were not checked.
lpadmin -d KestrovaPDF || fail "cannot make KestrovaPDF the default queue"
add_queue KestrovaRefuses
cupsreject KestrovaRefuses || fail "cannot make KestrovaRefuses refuse jobs"

# cups-pdf names its file after the job's title and writes it to its "Out" folder (${HOME}/PDF by default,
# HOME being the job owner's), or to the anonymous folder for owners it does not know.
title="KestrovaCupsTest$$"
sed "s/\"DocumentName\": \"[^\"]*\"/\"DocumentName\": \"$title\"/" "$(dirname "$batch")/BForm.rtm" > "$work/BForm.rtm"
grep -q "$title" "$work/BForm.rtm" || fail "the layout has no document name to replace"
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$home}
anonymous=$(sed -n 's/^AnonDirName[[:space:]]\+//p' /etc/cups/cups-pdf.conf)
anonymous=${anonymous:-/var/spool/cups-pdf/ANONYMOUS}
printed() { find "$out" "$anonymous" -maxdepth 1 -name "$title*.pdf" 2>/dev/null; }
trap 'rm -f $(printed); cleanup' EXIT

print() { "$batch" print --template "$work/BForm.rtm" --start $start --inc 1 --count $count --device Printer "$@"; }

# Unknown and refusing queues: an error naming the printer, exit status 1, and no job anywhere.
if print --printer NoSuchPrinter 2>"$work/err"; then fail "printing to NoSuchPrinter succeeded"; fi
grep -q "^Printer not found: NoSuchPrinter$" "$work/err" || fail "unknown printer: $(cat "$work/err")"
if print --printer KestrovaRefuses 2>"$work/err"; then fail "printing to a queue that refuses jobs succeeded"; fi
grep -q "^Cannot print to KestrovaRefuses: " "$work/err" || fail "refusing queue: $(cat "$work/err")"
[[ -z $(lpstat -W all -o) ]] || fail "a failed print left a job: $(lpstat -W all -o)"

print --printer KestrovaPDF || fail "printing to KestrovaPDF failed"
for _ in $(seq 600); do
    [[ -n $(printed) && -z $(lpstat -o KestrovaPDF) ]] && break
    sleep 0.1
done
pdf=$(printed)
[[ -n $pdf ]] || fail "no PDF from cups-pdf in $out or $anonymous"
echo "cups-pdf wrote $pdf"

pdftoppm -r 200 -gray -singlefile "$pdf" "$work/page" 2>/dev/null
decoded=$(dmtxread -n -N $count -m 60000 "$work/page.pgm" | sort)
expected=$("$batch" ids --start $start --inc 1 --count $count | tr -d '\r' | sort)
[[ $decoded == "$expected" ]] || fail "decoded codes differ from the list:"$'\n'"$decoded"$'\n'"expected:"$'\n'"$expected"
echo "decoded all $count Data Matrix codes"
