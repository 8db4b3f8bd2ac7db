#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the C++ sources the build compiles, using its
# compile_commands.json. With a revision, only the sources changed since it are checked (the whole tree takes
# longer than CI can spare on two cores); without one, every source is.
# Usage: tools/tidy.sh BUILD_DIR JOBS [SINCE]
set -euo pipefail

build=$1
jobs=$2
since=${3:-}
cd "$(dirname "$0")/.."

if [[ -n $since ]]; then
    git rev-parse -q --verify "$since^{commit}" > /dev/null || {
        echo "tidy: no revision $since to compare with" >&2
        exit 1
    }
    mapfile -t sources < <(git diff --name-only --diff-filter=d "$since" -- '*.cpp')
    if ((${#sources[@]} == 0)); then
        echo "clang-tidy: no C++ source changed since $since"
        exit 0
    fi
    pattern="^$PWD/($(printf '%s\n' "${sources[@]}" | sed 's/[.+]/\\&/g' | paste -sd '|'))\$"
    scope="${#sources[@]} sources changed since $since"
else
    pattern="^(?!$(realpath "$build")/)"
    scope="every source"
fi

log=$build/tidy.log
if ! run-clang-tidy -p "$build" -j "$jobs" -quiet "$pattern" > "$log" 2>&1; then
    grep -E -A3 'error:|warning:' "$log" || tail -n 20 "$log"
    echo "clang-tidy: findings in $scope (full output: $log)" >&2
    exit 1
fi
echo "clang-tidy: no findings in $scope"
