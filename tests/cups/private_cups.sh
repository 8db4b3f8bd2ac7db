# Sourced by the printing tests: a CUPS scheduler of their own on a private socket (CUPS_SERVER), so that they
# neither need nor touch the machine's print server, with cups-pdf queues whose PDF files can be read back.
# Needs root: CUPS runs the cups-pdf driver only as root (the driver is installed for root alone), so sourcing
# this skips the test (exit status 77) for anyone else. Needs: fail.
#
# startPrivateCups     starts cupsd with its configuration, spool and logs in a folder of its own (cups_dir) and
#                      exports CUPS_SERVER
# stopPrivateCups      stops it and removes its folder (safe to call when it never started)
# addPdfQueue NAME     adds a cups-pdf queue that accepts jobs
# cupsPdfFiles TITLE   the PDF files cups-pdf wrote for jobs of that title
# cupsLog              the end of the scheduler's error log
# expectPrintedLabels  waits for a job's PDF and checks its Data Matrix codes (see below)

if [[ $(id -u) -ne 0 ]]; then
    echo "skipped: printing through cups-pdf needs root"
    exit 77
fi

cups_dir=
cupsd_pid=

startPrivateCups() {
    # Filters run as lp, so lp may enter the folder and the spool.
    cups_dir=$(mktemp -d /tmp/kestrova-cups.XXXXXX)
    mkdir -p "$cups_dir"/{conf/ppd,spool/tmp,cache,state,log}
    chmod 755 "$cups_dir" "$cups_dir/conf"
    chgrp lp "$cups_dir/spool" "$cups_dir/spool/tmp"
    chmod 0710 "$cups_dir/spool"
    chmod 1770 "$cups_dir/spool/tmp"
    cat > "$cups_dir/conf/cupsd.conf" <<CONF
Listen $cups_dir/cups.sock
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
    cat > "$cups_dir/conf/cups-files.conf" <<CONF
ServerRoot $cups_dir/conf
RequestRoot $cups_dir/spool
TempDir $cups_dir/spool/tmp
CacheDir $cups_dir/cache
StateDir $cups_dir/state
ErrorLog $cups_dir/log/error_log
AccessLog $cups_dir/log/access_log
PageLog $cups_dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
User lp
Group lp
CONF
    export CUPS_SERVER=$cups_dir/cups.sock
    /usr/sbin/cupsd -f -c "$cups_dir/conf/cupsd.conf" -s "$cups_dir/conf/cups-files.conf" &
    cupsd_pid=$!
    # lpstat -r exits with 0 whether or not the scheduler answers; only its words tell.
    local _
    for _ in $(seq 100); do
        [[ $(lpstat -r 2>&1) == "scheduler is running" ]] && return 0
        sleep 0.1
    done
    fail "cupsd did not start: $(cupsLog)"
}

stopPrivateCups() {
    if [[ -n $cupsd_pid ]]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
        cupsd_pid=
    fi
    [[ -z $cups_dir ]] || rm -rf "$cups_dir"
}

cupsLog() {
    [[ -z $cups_dir ]] || tail -n 20 "$cups_dir/log/error_log" 2>/dev/null || true
}

addPdfQueue() {
    lpadmin -p "$1" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd -E 2>"$cups_dir/lpadmin.err" ||
        fail "cannot add the queue $1: $(cat "$cups_dir/lpadmin.err")"
}

# cups-pdf names its file after the job's title and writes it to its "Out" folder (${HOME}/PDF by default, HOME
# being the job owner's), or to the anonymous folder for owners it does not know.
cupsPdfFiles() {
    local home out anonymous
    home=$(getent passwd "$(id -un)" | cut -d: -f6)
    out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf)
    out=${out:-'${HOME}/PDF'}
    out=${out//'${HOME}'/$home}
    anonymous=$(sed -n 's/^AnonDirName[[:space:]]\+//p' /etc/cups/cups-pdf.conf)
    anonymous=${anonymous:-/var/spool/cups-pdf/ANONYMOUS}
    find "$out" "$anonymous" -maxdepth 1 -name "$1*.pdf" 2>/dev/null
}

# Waits for the job of that title on the queue to come out of cups-pdf, then checks that the first page of its
# PDF holds a Data Matrix code for every label of the run START, START+1, ... (COUNT labels; the list as
# kestrova-batch makes it). Needs: work, a folder for the page picture.
expectPrintedLabels() {
    local title=$1 queue=$2 batch=$3 start=$4 count=$5 pdf decoded expected _
    for _ in $(seq 600); do
        [[ -n $(cupsPdfFiles "$title") && -z $(lpstat -o "$queue") ]] && break
        sleep 0.1
    done
    pdf=$(cupsPdfFiles "$title")
    [[ -n $pdf ]] || fail "no PDF from cups-pdf; the scheduler says: $(cupsLog)"
    echo "cups-pdf wrote $pdf"
    pdftoppm -r 200 -gray -singlefile "$pdf" "$work/page" 2>/dev/null
    decoded=$(dmtxread -n -N "$count" -m 120000 "$work/page.pgm" | sort)
    expected=$("$batch" ids --start "$start" --inc 1 --count "$count" | tr -d '\r' | sort)
    [[ $decoded == "$expected" ]] ||
        fail "decoded codes differ from the list:"$'\n'"$decoded"$'\n'"expected:"$'\n'"$expected"
    echo "decoded all $count Data Matrix codes of the printed page"
}
