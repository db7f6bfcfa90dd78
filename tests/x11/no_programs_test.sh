#!/usr/bin/env bash
# With no session bus, the calculator starts none: from its start to its end under a
# real X server it runs no other program (one execve, its own) and forks nothing.
set -u
program=$(realpath "$1")
caption='Driving Point Impedance of a Beam, Longitudinal,  ver 1.0 by Ostravel'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR

strace -f -qq -e trace=execve,fork,vfork,clone,clone3 -o "$work/trace" "$program" \
    2>/dev/null &
strace_pid=$!
window=
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || fail "no window"
[ -n "$window" ] && xdotool windowfocus --sync "$window" key Escape
for _ in $(seq 200); do kill -0 "$strace_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$strace_pid" 2>/dev/null && { fail "Escape did not end the program"; kill "$strace_pid"; }
wait "$strace_pid" || fail "the program exited with $?"

execs=$(grep -c 'execve(' "$work/trace")
[ "$execs" -eq 1 ] || fail "$execs execve calls: $(grep 'execve(' "$work/trace")"
forks=$(grep -E 'fork\(|clone3?\(' "$work/trace" | grep -v CLONE_THREAD)
[ -z "$forks" ] || fail "forked: $forks"

[ $failures -eq 0 ] && echo "no programs: one execve, no fork, over $(grep -c CLONE_THREAD "$work/trace") threads"
exit $((failures > 0))
