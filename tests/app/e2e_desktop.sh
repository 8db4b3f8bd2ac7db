# Sourced by the end-to-end tests: a desktop of their own (Xvfb with the openbox window manager; without one no
# window becomes active and shortcuts are not delivered as on a desktop) and the program started on it in a
# scratch folder beside copies of the shipped layouts, without a config.ini and with its own preferences.
# Needs: program, shot, width, height. Gives: work, main (the main window), fail, activeTitle, waitForActive,
# generateIds.
# A test that starts more (a print server) defines cleanupExtra, which runs once the program and the desktop
# have gone.

work=$(mktemp -d /tmp/kestrova-e2e.XXXXXX)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    if declare -F cleanupExtra >/dev/null; then cleanupExtra; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    import -window root "$shot" 2>/dev/null && echo "screen at the failure: $shot" >&2
    exit 1
}

# A display of its own, whichever number is free.
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")
# The suite may run with the offscreen platform; this program must show on the display.
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$work/config
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

mkdir "$work/app"
cp "$program" "$(dirname "$program")"/{Form.rtm,BForm.rtm} "$work/app/"
"$work/app/$(basename "$program")" >"$work/kestrova.log" 2>&1 &
pids+=($!)
# Qt makes more than one X window under the main window's title, so windows are told apart by their titles.
activeTitle() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
waitForActive() {
    for _ in $(seq 100); do
        [[ $(activeTitle) == "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrova$' | head -n 1) ||
    fail "the main window did not appear"
xdotool windowactivate --sync "$main" 2>/dev/null || true
waitForActive Kestrova || fail "the main window did not become active"

# Generates a run of COUNT IDs from START in steps of 1 as the operator does: F3 to the beginning ID, Enter from
# edit to edit, then Space on Generate.
generateIds() {
    xdotool key F3
    xdotool type --delay 20 "$1"
    xdotool key Return ctrl+a
    xdotool type --delay 20 1
    xdotool key Return ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return space
    sleep 0.5
}
