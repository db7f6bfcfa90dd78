#!/usr/bin/env bash
# Under a real window manager (openbox), which takes Alt+Space and the title bar's
# menu for itself, About is still reached by keyboard alone: F1 opens the help, Tab
# goes to its About button, Space opens the About box. Escape then closes each window
# in turn and ends the program with exit code 0.
set -u
program=$(realpath "$1")
caption='Driving Point Impedance of a Beam, Longitudinal,  ver 1.0 by Ostravel'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Runs a check every 50 ms until it passes, for at most 5 seconds.
poll() {
    for _ in $(seq 100); do "$@" && return 0; sleep 0.05; done
    return 1
}
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() { ! visible "$1"; }
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
poll test -s "$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
poll managed || { cat "$work/openbox.log"; echo "FAIL: openbox did not start"; exit 1; }

"$program" 2>"$work/app.log" &
app_pid=$!
pids+=($app_pid)
poll visible "$caption" || fail "no calculator window"
window=$(xdotool search --onlyvisible --name "^${caption}\$" | head -n 1)
xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' || fail "openbox does not frame the window"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

xdotool key F1
poll visible "Quenlix Help" || fail "F1 did not open the help"
xdotool key --delay 50 Tab space
poll visible "About Quenlix" || fail "Tab and Space in the help did not open About"
xdotool key Escape
poll gone "About Quenlix" || fail "Escape did not close About"
poll visible "Quenlix Help" || fail "closing About closed the help too"
xdotool key Escape
poll gone "Quenlix Help" || fail "Escape did not close the help"
kill -0 "$app_pid" 2>/dev/null || fail "closing the help ended the program"
xdotool key Escape
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app_pid" 2>/dev/null; then
    fail "Escape did not end the program"
else
    wait "$app_pid" || fail "the program exited with $?"
fi

[ $failures -eq 0 ] && echo "window manager: About reached by keyboard under openbox"
[ $failures -eq 0 ] || cat "$work/app.log"
exit $((failures > 0))
