# Shared by the tests that run the real program on a display: failures counted, a
# scratch folder (the program's settings kept there, never in the user's), background
# processes ended on exit, bounded polls, and an Xvfb.
# Source it after `set -u`.
caption='Driving Point Impedance of a Beam, Longitudinal,  ver 1.0 by Ostravel'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
chmod 700 "$work"
export XDG_CONFIG_HOME=$work/config
pids=()
end_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap end_all EXIT
# Starts a command in the background and has it ended on exit.
background() {
    "$@" &
    pids+=($!)
}

# Runs a check every 50 ms until it passes, for at most 20 seconds: long enough for a
# machine busy with the other tests, and over at once when the check passes.
poll() {
    local until=$((SECONDS + 20))
    while ! "$@"; do
        [ $SECONDS -lt $until ] || return 1
        sleep 0.05
    done
}
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() { ! visible "$1"; }
# Gives window $1 the focus, through the window manager where one runs. xdotool's
# --sync waits without end for an activation that never comes, so each try is bounded.
focus() {
    timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null ||
        timeout 10 xdotool windowfocus --sync "$1"
}

# An Xvfb of the given size (default 1280x1024) as DISPLAY, once a client can connect
# to it; false if none starts in three tries.
start_xvfb() {
    local try
    for try in 1 2 3; do
        rm -f "$work/display"
        background Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp \
            3>"$work/display" 2>"$work/xvfb.log"
        if poll test -s "$work/display"; then
            export DISPLAY=:$(cat "$work/display")
            if poll xdotool getdisplaygeometry >/dev/null 2>&1; then
                unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
                return 0
            fi
        fi
        kill "${pids[-1]}" 2>/dev/null
    done
    cat "$work/xvfb.log"
    return 1
}

# Waits up to 20 s for process $1 to end; fails unless it ended with exit code 0.
expect_ended() {
    local pid=$1 what=$2
    poll eval "! kill -0 $pid 2>/dev/null"
    if kill -0 "$pid" 2>/dev/null; then
        fail "$what did not end the program"
        kill "$pid"
    fi
    wait "$pid"
    local rc=$?
    [ $rc -eq 0 ] || fail "$what: exit code $rc"
}

# The closing line, and the exit code that counts the failures.
finish() {
    [ $failures -eq 0 ] && echo "$1"
    exit $((failures > 0))
}
