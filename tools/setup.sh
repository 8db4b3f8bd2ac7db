#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kestrova need; only the missing ones.
set -euo pipefail

packages=(
    # compilers and build tools; clang and its runtime build the fuzz targets; ccache shares objects between
    # builds of the same sources (CI's clean clones, the sanitizer build's reruns)
    build-essential cmake ninja-build pkg-config ccache clang libclang-rt-14-dev
    # the libraries the link lines name (zlib deflates the workbooks)
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libcups2-dev libzint-dev zlib1g-dev
    nlohmann-json3-dev
    # at run time: Qt's extra image formats and the Thai fonts of the shipped layouts
    qt6-image-formats-plugins fonts-thai-tlwg
    # tests and benchmarks, and the programs the tests call to read back what was written
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-openpyxl poppler-utils zbar-tools dmtx-utils
    # real printing in tests: CUPS with a virtual PDF printer
    cups cups-bsd printer-driver-cups-pdf
    # the running program under a virtual display with a window manager, driven and photographed
    xvfb xauth openbox xdotool imagemagick
    # code checks (make format-check, make tidy)
    clang-format clang-tidy
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    # Another install may hold dpkg's lock for a while; wait for it rather than fail.
    apt_options=(-q -o DPkg::Lock::Timeout=600)
    "${sudo_cmd[@]}" apt-get "${apt_options[@]}" update
    "${sudo_cmd[@]}" apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing[@]}"
fi
