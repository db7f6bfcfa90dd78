#!/usr/bin/env bash
# The real program on Wayland alone: weston runs nested in Xvfb with its X11 backend
# (which gives it a keyboard), the program gets WAYLAND_DISPLAY and no DISPLAY. It
# checks the title, the app id, an area of 1 giving the Aluminum impedance text read
# back through the Wayland clipboard, and that Escape ends it with exit code 0.
# Exits 77 (skipped) only when weston is missing or cannot start; an X server that
# does not start fails it, as it fails the X11 tests.
set -u
program=$(realpath "$1")
app_id=$2
. "$(dirname "$(realpath "$0")")/../lib/display.sh"
skip() { echo "SKIPPED: $*"; exit 77; }

command -v weston >/dev/null || skip "weston is not installed"
start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
x_display=$DISPLAY
export XDG_RUNTIME_DIR=$work
background weston --backend=x11-backend.so --socket=quenlix-test \
    --width=1024 --height=768 --idle-time=0 >"$work/weston.log" 2>&1
poll test -S "$work/quenlix-test" || { cat "$work/weston.log"; skip "weston did not start"; }
export WAYLAND_DISPLAY=quenlix-test
unset DISPLAY
keys() { DISPLAY=$x_display xdotool key --delay 40 "$@"; }

WAYLAND_DEBUG=client background "$program" 2>"$work/protocol.log"
app_pid=${pids[-1]}
titled() { grep -qF "set_title(\"$caption\")" "$work/protocol.log"; }
poll titled || fail "no toplevel with the caption: $(grep -m1 set_title "$work/protocol.log")"
grep -qF "set_app_id(\"$app_id\")" "$work/protocol.log" ||
    fail "app id: $(grep -m1 set_app_id "$work/protocol.log")"
# Mapped and focused once the compositor has answered the first frame.
poll grep -q 'wl_keyboard@[0-9]*.enter' "$work/protocol.log" || fail "the window got no keyboard"

# Focus starts on Exit; the area box is the fifth tab stop after it, the impedance
# box four further on.
keys Tab Tab Tab Tab Tab 1 Tab Tab Tab Tab ctrl+a ctrl+c
want=$'Center Excitation \n\n       101.8 lbf sec/in \n   1.783e+04 N sec/m \n\nEdge Excitation \n\n        50.9 lbf sec/in \n        8914 N sec/m '
clipboard_is() { [ "$(timeout 2 wl-paste --no-newline 2>/dev/null)" = "$want" ]; }
poll clipboard_is ||
    fail "impedance read back: $(printf %q "$(timeout 2 wl-paste --no-newline 2>&1)")"

# wl-paste takes the keyboard for a moment; weston's window switch (Super+Tab, with
# one window) gives it back to the calculator, and Escape ends it.
for _ in $(seq 40); do
    kill -0 "$app_pid" 2>/dev/null || break
    keys super+Tab Escape
    for _ in $(seq 10); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
done
expect_ended "$app_pid" "Escape"
[ $failures -eq 0 ] || grep -E 'wl_keyboard@|xdg_toplevel@[0-9]+\.configure' \
    "$work/protocol.log" | tail -n 30

finish "wayland: title, app id, clipboard and Escape on weston"
