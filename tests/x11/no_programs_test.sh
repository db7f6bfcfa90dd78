#!/usr/bin/env bash
# With no session bus, the calculator starts none: from its start to its end under a
# real X server it runs no other program (one execve, its own) and forks nothing.
set -u
program=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../lib/display.sh"

start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR

background strace -f -qq -e trace=execve,fork,vfork,clone,clone3 -o "$work/trace" \
    "$program" 2>"$work/app.log"
strace_pid=${pids[-1]}
if poll visible "$caption"; then
    window=$(xdotool search --onlyvisible --name "^${caption}\$" | head -n 1)
    focus "$window" && xdotool key Escape
else
    fail "no window"
fi
expect_ended "$strace_pid" "Escape"

execs=$(grep -c 'execve(' "$work/trace")
[ "$execs" -eq 1 ] || fail "$execs execve calls: $(grep 'execve(' "$work/trace")"
forks=$(grep -E 'fork\(|clone3?\(' "$work/trace" | grep -v CLONE_THREAD)
[ -z "$forks" ] || fail "forked: $forks"

[ $failures -eq 0 ] || cat "$work/app.log"
finish "no programs: one execve, no fork, over $(grep -c CLONE_THREAD "$work/trace") threads"
