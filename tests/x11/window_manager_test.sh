#!/usr/bin/env bash
# Under a real window manager (openbox), which takes Alt+Space and the title bar's
# menu for itself, About is still reached by keyboard alone: F1 opens the help, Tab
# goes to its About button, Space opens the About box; and Shift+F10 opens the window
# menu, whose last entry is About; Ctrl+R opens the frequency response in a window of
# its own. Escape closes each window in turn, leaves the
# calculator as it was and ends the program with exit code 0.
set -u
program=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../lib/display.sh"
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
HOME=$work background openbox --sm-disable >"$work/openbox.log" 2>&1
poll managed || { cat "$work/openbox.log"; echo "FAIL: openbox did not start"; exit 1; }

background "$program" 2>"$work/app.log"
app_pid=${pids[-1]}
poll visible "$caption" || fail "no calculator window"
window=$(xdotool search --onlyvisible --name "^${caption}\$" | head -n 1)
xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' || fail "openbox does not frame the window"
focus "$window"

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
# Ctrl+R opens the frequency response beside the calculator, a window of its own that
# openbox frames; Escape closes it and leaves the calculator running.
focus "$window"
xdotool key ctrl+r
poll visible "Frequency Response" || fail "Ctrl+R did not open the frequency response"
response=$(xdotool search --onlyvisible --name "^Frequency Response\$" | head -n 1)
[ -n "$response" ] && xprop -id "$response" _NET_FRAME_EXTENTS | grep -q '=' ||
    fail "openbox does not frame the frequency response"
focus "$response"
xdotool key Escape
poll gone "Frequency Response" || fail "Escape did not close the frequency response"
kill -0 "$app_pid" 2>/dev/null || fail "closing the frequency response ended the program"
focus "$window"
# Shift+F10 opens the window menu from Exit, which has no menu of its own; its last
# entry is About. Escape closes About, and the calculator is as it was.
xdotool key shift+F10
menu_open() { [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -gt 1 ]; }
poll menu_open || fail "Shift+F10 did not open the window menu"
xdotool key --delay 50 Up Return
poll visible "About Quenlix" || fail "Shift+F10, Up and Return did not open About"
xdotool key Escape
poll gone "About Quenlix" || fail "Escape did not close About"
focus "$window"
xdotool key ctrl+shift+c
start_texts=$'   1.965e+05 in/sec \n   1.637e+04 ft/sec \n\n        4990 m/sec \n '
copied_start() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$start_texts" ]; }
poll copied_start ||
    fail "after About the results copied are $(printf %q "$(xclip -o -selection clipboard 2>&1)")"
xdotool key Escape
expect_ended "$app_pid" "Escape"

# On a 640x480 screen the whole window, frame and all, fits without scrolling.
for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
wait 2>/dev/null
pids=()
start_xvfb 640x480 || { echo "FAIL: Xvfb did not start at 640x480"; exit 1; }
HOME=$work background openbox --sm-disable >>"$work/openbox.log" 2>&1
poll managed || { cat "$work/openbox.log"; echo "FAIL: openbox did not start"; exit 1; }
background "$program" 2>>"$work/app.log"
app_pid=${pids[-1]}
poll visible "$caption" || fail "no calculator window at 640x480"
window=$(xdotool search --onlyvisible --name "^${caption}\$" | head -n 1)
framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; }
poll framed || fail "openbox does not frame the window at 640x480"
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
    sed 's/.*= //; s/,//g')
[ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] &&
    [ $((X + WIDTH + right)) -le 640 ] && [ $((Y + HEIGHT + bottom)) -le 480 ] ||
    fail "at 640x480 the framed window is ${WIDTH}x${HEIGHT} at $X,$Y with frame $left $right $top $bottom"
focus "$window"
xdotool key Escape
expect_ended "$app_pid" "Escape at 640x480"

# Under a window manager that never maps a window, the program says so in one line
# after its watch's 5 seconds and ends with exit code 1, instead of waiting unseen.
for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
wait 2>/dev/null
pids=()
start_xvfb || { echo "FAIL: Xvfb did not start for the manager that never maps"; exit 1; }
background /usr/bin/python3 "$(dirname "$(realpath "$0")")/never_maps.py" >"$work/never_maps.log" 2>&1
poll grep -qx ready "$work/never_maps.log" ||
    { cat "$work/never_maps.log"; echo "FAIL: the manager that never maps did not start"; exit 1; }
background "$program" 2>"$work/unmapped.log"
app_pid=${pids[-1]}
poll eval "! kill -0 $app_pid 2>/dev/null" || fail "a window never mapped did not end the program"
kill "$app_pid" 2>/dev/null
wait "$app_pid"
rc=$?
[ $rc -eq 1 ] || fail "a window never mapped: exit code $rc"
said=$(grep -v XDG_RUNTIME_DIR "$work/unmapped.log")
[ "$said" = "quenlix: the display platform xcb cannot show the window" ] ||
    fail "a window never mapped said: $said"

[ $failures -eq 0 ] || cat "$work/app.log"
finish "window manager: About by F1 and by Shift+F10, the frequency response by Ctrl+R under openbox; the whole window on 640x480; a window never mapped ends the program in one line"
