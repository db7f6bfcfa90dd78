#!/usr/bin/env bash
# What a screen reader sees: the real program in Xvfb, in a private D-Bus session with
# the AT-SPI bus, walked with pyatspi (walk_tree.py); then the dialog's own tests that
# need a real display and an active accessibility bridge (display_tests) on it.
set -u
program=$(realpath "$1")
in_process_tests=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

if [ -z "${QUENLIX_IN_PRIVATE_BUS:-}" ]; then
    exec env QUENLIX_IN_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
fi

. "$here/../lib/display.sh"
start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
background /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1
# The program asks the session bus for the accessibility bus once, as it starts: asked
# before the launcher owns its name, D-Bus activates a second launcher, which races the
# first. Asked here without activating anything.
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
        grep -q 'boolean true'
}
poll a11y_bus_up || fail "the AT-SPI bus did not start"
background "$program" 2>"$work/app.log"
# Aluminum is chosen at start, so the speed box holds its text for the walk to read.
/usr/bin/python3 "$here/walk_tree.py" ||
    { cat "$work/bus.log" "$work/app.log"; fail "the walk over AT-SPI"; }
QT_QPA_PLATFORM=xcb "$in_process_tests" --gtest_brief=1 >"$work/in_process.log" 2>&1 ||
    { cat "$work/in_process.log"; fail "the display tests in the process"; }
finish "at-spi: the program as a screen reader sees it"
