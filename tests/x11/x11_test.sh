#!/usr/bin/env bash
# The real program in a real X server, driven from outside the process: finds the
# window by its caption at the size of the template, types an area and reads the
# impedance back through the clipboard, opens the window menu and the About box, and
# ends the program by Escape, Enter and the close box. Cleans up only what it started.
set -u
program=$(realpath "$1")
render_pictures=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../lib/display.sh"
start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }

# The size the dialog has with these fonts, from an offscreen rendering.
QT_QPA_PLATFORM=offscreen "$render_pictures" "$work" >/dev/null 2>&1
expected_size=$(python3 -c 'import struct,sys
d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' \
    "$work/quenlix-start-x1.png")

start() {
    background "$program" 2>>"$work/app.log"
    app_pid=${pids[-1]}
    own_window() {
        window=$(xdotool search --onlyvisible --pid "$app_pid" --name "^${caption}\$" \
                 2>/dev/null | head -n 1)
        [ -n "$window" ]
    }
    poll own_window || {
        fail "no window with the caption (program $(kill -0 "$app_pid" 2>/dev/null && echo running || echo ended); windows: $(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done | tr '\n' '|'))"
        return 1
    }
    focus "$window"
}

# Ends the program with the given action and checks it exits with 0.
expect_exit() {
    local how=$1
    shift
    "$@"
    expect_ended "$app_pid" "$how"
}

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
windows_of_program() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
popup_open() { [ "$(windows_of_program)" -gt 1 ]; }

start || exit 1
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "${WIDTH}x${HEIGHT}" = "$expected_size" ] ||
    fail "window is ${WIDTH}x${HEIGHT}, the template makes $expected_size"

# Focus starts on Exit; the area box is the fifth tab stop after it, the impedance
# box four further on.
xdotool key --delay 20 Tab Tab Tab Tab Tab
xdotool type --delay 20 1
xdotool key --delay 20 Tab Tab Tab Tab ctrl+a ctrl+c
want=$'Center Excitation \n\n       101.8 lbf sec/in \n   1.783e+04 N sec/m \n\nEdge Excitation \n\n        50.9 lbf sec/in \n        8914 N sec/m '
poll clipboard_is "$want" ||
    fail "impedance read back: $(printf %q "$(xclip -o -selection clipboard 2>/dev/null)")"

# Window menu on the background, then its last entry, About.
xdotool mousemove --window "$window" 4 4 click 3
poll popup_open || fail "the window menu did not open"
xdotool key --delay 50 Up Return
poll visible "About Quenlix" || fail "the About box did not open"
about=$(xdotool search --onlyvisible --name '^About Quenlix$' | head -n 1)
[ -n "$about" ] && focus "$about" && xdotool key Escape
poll gone "About Quenlix" || fail "Escape did not close the About box"
kill -0 "$app_pid" 2>/dev/null || fail "closing the About box ended the program"
focus "$window"
expect_exit "Escape" xdotool key Escape

start && expect_exit "Enter" xdotool key Return
# Started in German: the German caption, and Escape still ends it.
german_caption='Eingangsimpedanz eines Stabes, längs,  Ver. 1.0 von Ostravel'
LANGUAGE=de LANG=de_DE.UTF-8 background "$program" 2>>"$work/app.log"
app_pid=${pids[-1]}
german_window() {
    window=$(xdotool search --onlyvisible --pid "$app_pid" --name "^${german_caption}\$" \
             2>/dev/null | head -n 1)
    [ -n "$window" ]
}
if poll german_window; then
    focus "$window"
    expect_exit "Escape in German" xdotool key Escape
else
    fail "no window with the German caption"
fi
# Debian's own Python, which has python3-xlib.
start && expect_exit "the close box" /usr/bin/python3 "$here/close_box.py" "$window"

[ $failures -eq 0 ] || cat "$work/app.log"
finish "x11: all checks passed"
