#!/usr/bin/env bash
# Times kestrova-batch on the long-list paths against a plain tool doing the least comparable work, in one run,
# so that the ratios hold on a busy machine: the two commands of a row alternate, and each figure is the median
# of RUNS runs (default 5).
#
# Usage: bench/compare.sh [BUILD_DIR]   (default: build; its bin/ holds kestrova-batch and BForm.rtm)
# Environment: RUNS=N; ROWS=REGEX to time only the rows whose path matches; KEEP=1 to keep the generated data
# and outputs (their folder is printed).
set -euo pipefail

build=${1:-build}
batch=$build/bin/kestrova-batch
layout=$build/bin/BForm.rtm
runs=${RUNS:-5}
[[ -x $batch && -f $layout ]] || { echo "No $batch or $layout: build first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-compare.XXXXXX")
[[ ${KEEP:-0} == 1 ]] && echo "data and outputs in $work" || trap 'rm -rf "$work"' EXIT

# A specimen file as a laboratory system exports it: five fields, Thai names in code page 874, CR LF.
specimens() {
    awk -v lines="$1" 'BEGIN {
        first = "\312\301\252\322\302"; last = "\343\250\264\325"; tissue = "\252\324\351\271\340\271\327\351\315"
        for (i = 0; i < lines; ++i)
            printf "%02d-%05d,%s,%s,HN%09d,%s %04d\r\n", 60 + int(i / 100000) % 40, i % 100000, first, last, i,
                tissue, i % 10000
    }'
}
specimens 1000000 > "$work/specimens.csv"
specimens 100000 > "$work/specimens-100k.csv"

# Runs a command given as one string with bash -c and notes its wall time and its CPU time (user and system,
# the command's children included) in seconds. On a machine shared with other work the CPU time is the
# steadier figure; the wall time is what the goals name.
declare -A times cpu
clock() {
    /usr/bin/time -o "$work/time" -f "%e %U %S" bash -c "$2" > /dev/null 2> "$work/stderr" ||
        { echo "failed: $2" >&2; cat "$work/stderr" >&2; exit 1; }
    read -r wall user system < "$work/time"
    times[$1]+="$wall "
    cpu[$1]+="$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }') "
}
median() {
    local -n values=${2:-times}
    tr ' ' '\n' <<< "${values[$1]}" | grep . | sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }'
}
spread() {
    tr ' ' '\n' <<< "${times[$1]}" | grep . | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.3f-%.3f", lo, hi }'
}
# Peak resident memory in MB of one run.
peak() {
    /usr/bin/time -o "$work/peak" -f %M bash -c "$1" > /dev/null 2>&1
    awk '{ printf "%.0f", $1 / 1024 }' "$work/peak"
}

# Each row: a name, our command, the reference command ("" when the goal is a time of its own).
declare -a names ours refs goals
row() {
    [[ $1 =~ ${ROWS:-.} ]] || return 0
    names+=("$1"); ours+=("$2"); refs+=("$3"); goals+=("$4")
}
row "import 1,000,000-line CSV -> text list" \
    "'$batch' import '$work/specimens.csv' --text '$work/list.TXT'" \
    "awk -F, '{print \$1}' '$work/specimens.csv'" "ratio <= 3.0"
row "ids --count 1000000 to a file" \
    "'$batch' ids --start 00000000001 --inc 1 --count 1000000 -o '$work/ids.TXT'" \
    "seq -w 00000000001 1000000 > '$work/seq.txt'" "ratio <= 1.0"
row "ids --count 1000000 to a pipe" \
    "'$batch' ids --start 00000000001 --inc 1 --count 1000000 | cat" \
    "seq -w 00000000001 1000000 | cat" "ratio <= 1.0"
row "print 10,000 barcode labels to PDF" \
    "'$batch' print --template '$layout' --start 12345600000 --inc 1 --count 10000 --device PDFFile -o '$work/labels.pdf'" \
    "" "<= 0.5 s"
row "workbook of 100,000 records (import + xlsx)" \
    "'$batch' import '$work/specimens-100k.csv' --xlsx '$work/list.xlsx'" \
    "" "<= 1.0 s"

for ((run = 0; run < runs; ++run)); do
    for i in "${!names[@]}"; do
        clock "our$i" "${ours[$i]}"
        [[ -z ${refs[$i]} ]] || clock "ref$i" "${refs[$i]}"
    done
done

printf '%-44s %8s %8s %6s  %-12s %-12s %s\n' path ours ref ratio goal "wall spread" "CPU: ours ref ratio"
for i in "${!names[@]}"; do
    our=$(median "our$i")
    ourCpu=$(median "our$i" cpu)
    ref=- ratio=- refCpu=- cpuRatio=-
    if [[ -n ${refs[$i]} ]]; then
        ref=$(median "ref$i")
        refCpu=$(median "ref$i" cpu)
        ratio=$(awk -v a="$our" -v b="$ref" 'BEGIN { printf "%.2f", a / b }')
        cpuRatio=$(awk -v a="$ourCpu" -v b="$refCpu" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
    fi
    printf '%-44s %8s %8s %6s  %-12s %-12s %s %s %s\n' "${names[$i]}" "$our" "$ref" "$ratio" "${goals[$i]}" \
        "$(spread "our$i")" "$ourCpu" "$refCpu" "$cpuRatio"
done

[[ "print 10,000" =~ ${ROWS:-.} ]] || exit 0
# Printing must stay linear in the count with flat memory: the cost per label and the peak at two sizes.
for count in 1000 10000 30000; do
    command="'$batch' print --template '$layout' --start 12345600000 --inc 1 --count $count --device PDFFile -o '$work/labels-$count.pdf'"
    clock "print$count" "$command"
    clock "print$count" "$command"
    clock "print$count" "$command"
    echo "print $count labels: $(median "print$count") s (CPU $(median "print$count" cpu) s), peak $(peak "$command") MB"
done
