#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the C++ sources the build compiles, using its
# compile_commands.json. With a revision, only the sources changed since it are checked (the whole tree takes
# longer than CI can spare on two cores); without one, every source is. Sources found clean before are skipped
# (tools/tidy_cache.py).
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
    scope="sources changed since $since"
else
    mapfile -t sources < <(git ls-files '*.cpp')
    scope="every source"
fi
# Sources found clean before, with the same headers, settings and compile command, are not checked again.
mapfile -t stale < <(tools/tidy_cache.py stale "$build" "${sources[@]}")
if ((${#stale[@]} == 0)); then
    echo "clang-tidy: no findings in the ${#sources[@]} $scope (all found clean before)"
    exit 0
fi
scope="${#stale[@]} of the ${#sources[@]} $scope"

# One clang-tidy per source, so that each source found clean is remembered even when another has findings.
log=$build/tidy.log
export build
if ! printf '%s\0' "${stale[@]}" | xargs -0 -n 1 -P "$jobs" sh -c '
        clang-tidy -p "$build" --quiet "$1" > "$build/tidy.$$.log" 2>&1 && tools/tidy_cache.py store "$build" "$1"
        status=$?
        cat "$build/tidy.$$.log"
        rm -f "$build/tidy.$$.log"
        exit $((status == 0 ? 0 : 1))' tidy > "$log"; then
    grep -E -A3 'error:|warning:' "$log" || tail -n 20 "$log"
    echo "clang-tidy: findings in $scope (full output: $log)" >&2
    exit 1
fi
echo "clang-tidy: no findings in $scope"
