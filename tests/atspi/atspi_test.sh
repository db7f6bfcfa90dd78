#!/usr/bin/env bash
# What a screen reader sees: the real program in Xvfb, in a private D-Bus session with
# the AT-SPI bus, walked with pyatspi (walk_tree.py).
set -u
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

if [ -z "${QUENLIX_IN_PRIVATE_BUS:-}" ]; then
    exec env QUENLIX_IN_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)

"$program" 2>"$work/app.log" &
pids+=($!)
# Aluminum is chosen at start, so the speed box holds its text for the walk to read.
/usr/bin/python3 "$here/walk_tree.py"
