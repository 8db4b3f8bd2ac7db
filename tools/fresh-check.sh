#!/usr/bin/env bash
# Runs the README's test command as a newcomer would: in a minimal Debian 12 root (debootstrap's minbase variant plus
# git and make), on a clean clone of the committed HEAD, as root. A package missing from tools/setup.sh fails here
# even when this machine has it installed. Where the machine cannot do this (not root, no debootstrap, mounts
# refused) it prints one SKIPPED line and exits 0.
#
# Kept outside the source tree, in KESTROVA_FRESH_CACHE (default /var/cache/kestrova-fresh-check):
#   base-*.tar     the pristine root, made once by debootstrap and unpacked afresh for every run
#   apt-archives/  the .deb files apt fetched, so that later runs download only what changed
#   root/          the last run's root, kept after a failure for a look inside; removed after a pass
#   last-run.log   everything the last run printed
set -euo pipefail

cache=${KESTROVA_FRESH_CACHE:-/var/cache/kestrova-fresh-check}
mirror=${KESTROVA_FRESH_MIRROR:-http://deb.debian.org/debian}
suite=bookworm
base_packages=git,make
base=$cache/base-$suite-minbase-${base_packages//,/-}.tar
root=$cache/root
archives=$cache/apt-archives
log=$cache/last-run.log
source_dir=$(cd "$(dirname "$0")/.." && pwd)

skip() {
    echo "fresh-check: SKIPPED: $*"
    exit 0
}

fail() {
    echo "fresh-check: FAILED: $*" >&2
    exit 1
}

# The mounts are made in a mount namespace of our own, so that the host never sees them and they vanish with the
# last process of the check, whatever ends it; the trap below unmounts them in order all the same.
if [[ -z ${KESTROVA_FRESH_NAMESPACE:-} ]]; then
    [[ $(id -u) -eq 0 ]] || skip "needs root for debootstrap, chroot and mounts (running as $(id -un))"
    if ! error=$(unshare --mount --propagation private true 2>&1); then
        skip "cannot make a private mount namespace: ${error:-unshare failed}"
    fi
    export KESTROVA_FRESH_NAMESPACE=1
    exec unshare --mount --propagation private "$0" "$@"
fi

mkdir -p "$cache" "$archives/partial"
exec 9>"$cache/lock"
flock -w 3600 9 || fail "another fresh-check still holds $cache/lock"

if ! command -v debootstrap > /dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 debootstrap > /dev/null 2>&1 ||
        skip "debootstrap is not installed and could not be installed"
fi
probe=$(mktemp -d)
if ! error=$(mount -t tmpfs fresh-check-probe "$probe" 2>&1); then
    rmdir "$probe"
    skip "mounting is refused here: $error"
fi
umount "$probe"
rmdir "$probe"

mounts_under() {
    awk -v prefix="$1/" 'index($5, prefix) == 1 { print $5 }' /proc/self/mountinfo | sort -r
}

# Processes still running in the root (a daemon a test left behind) would keep its mounts busy.
stop_processes_in() {
    local pid_root
    for pid_root in /proc/[0-9]*/root; do
        if [[ $(readlink "$pid_root" 2> /dev/null) == "$1"* ]]; then
            kill -KILL "$(basename "$(dirname "$pid_root")")" 2> /dev/null || true
        fi
    done
}

release() {
    stop_processes_in "$1"
    local mount_point
    for mount_point in $(mounts_under "$1"); do
        umount "$mount_point" 2> /dev/null || umount --lazy "$mount_point"
    done
}

remove_tree() {
    [[ -e $1 ]] || return 0
    release "$1"
    [[ -z $(mounts_under "$1") ]] || fail "$1 still has mounts; not removing it"
    rm -rf --one-file-system "$1"
}

make_base() {
    local staging=$cache/staging
    remove_tree "$staging"
    echo "fresh-check: making the minimal $suite root (debootstrap, once)"
    if ! debootstrap --variant=minbase --include="$base_packages" "$suite" "$staging" "$mirror" \
        > "$cache/debootstrap.log" 2>&1; then
        tail -n 20 "$cache/debootstrap.log" >&2
        remove_tree "$staging"
        skip "debootstrap could not make a $suite root from $mirror (see $cache/debootstrap.log)"
    fi
    chroot "$staging" apt-get clean
    tar -C "$staging" --numeric-owner -cf "$base.partial" .
    mv "$base.partial" "$base"
    remove_tree "$staging"
}

# apt in the root reaches the same archive as the host with the same fetch settings (a mirror without expiry
# dates, say); the package selection itself is left to tools/setup.sh.
copy_apt_sources() {
    local sources
    for sources in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        if [[ -f $sources ]]; then cp "$sources" "$root$sources"; fi
    done
    grep -h '^Acquire::' /etc/apt/apt.conf.d/* > "$root/etc/apt/apt.conf.d/50host-acquire" 2> /dev/null || true
}

prepare_root() {
    remove_tree "$root"
    mkdir -p "$root"
    tar -C "$root" --numeric-owner -xpf "$base"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    if [[ -f /etc/hosts ]]; then cp /etc/hosts "$root/etc/hosts"; fi
    copy_apt_sources
    # Package scripts must not start daemons inside the root (they would outlive the check); tests start what
    # they need themselves, as on this project's machines.
    printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    git -C "$source_dir" bundle create "$root/tmp/kestrova.bundle" HEAD 2> /dev/null
}

mount_root() {
    mount --bind /proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    # Our own shared memory and /run, writable as on a booted machine (Xvfb, cupsd and Qt need them).
    mount -t tmpfs -o mode=1777,nosuid,nodev fresh-check-shm "$root/dev/shm"
    mount -t tmpfs -o mode=755,nosuid,nodev fresh-check-run "$root/run"
    mkdir -p "$root/run/lock" && chmod 1777 "$root/run/lock"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    # The host's compiler cache, when it has one: it saves the root most of the compiling. It cannot hide a
    # missing package: a header that is not installed fails the preprocessor, which ccache runs whenever an
    # include it recorded is missing, and linking and the tests always run for real.
    if [[ -n $host_ccache ]]; then
        mkdir -p "$root/root/.cache/ccache"
        mount --bind "$host_ccache" "$root/root/.cache/ccache"
    fi
}

host_ccache=
if command -v ccache > /dev/null; then
    host_ccache=$(ccache -k cache_dir 2> /dev/null || true)
    [[ -n $host_ccache ]] && mkdir -p "$host_ccache"
fi

[[ -f $base ]] || make_base
commit=$(git -C "$source_dir" rev-parse --short HEAD)
started=$SECONDS
trap 'release "$root"' EXIT
prepare_root
mount_root
echo "fresh-check: make test in a fresh $suite root on a clean clone of $commit (log: $log)"

path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
# Run in the background and waited for, so that an interrupt reaches the trap at once: it ends what runs in the
# root and unmounts. The time limit only catches a hang; CI's own limit is longer.
trap 'exit 130' INT
trap 'exit 143' TERM
timeout --kill-after=60 90m chroot "$root" /usr/bin/env -i HOME=/root PATH="$path" TERM=dumb /bin/bash -euc '
    git -c advice.detachedHead=false clone -q /tmp/kestrova.bundle /root/kestrova
    rm /tmp/kestrova.bundle
    cd /root/kestrova
    make test' > "$log" 2>&1 &
if wait $!; then
    release "$root"
    trap - EXIT
    remove_tree "$root"
    grep -E 'tests passed|tests failed' "$log" | tail -n 1 || true
    echo "fresh-check: passed in $((SECONDS - started)) s"
else
    status=$?
    tail -n 60 "$log" >&2
    fail "make test exited with $status after $((SECONDS - started)) s; the root is kept in $root"
fi
