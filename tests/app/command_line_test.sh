#!/usr/bin/env bash
# The command line: answers that need no display, unknown arguments, no display.
# (Qt's note about XDG_RUNTIME_DIR on machines without a session is not ours.)
set -u
program=$(realpath "$1")
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version); rc=$?
[ $rc -eq 0 ] || fail "--version exits $rc"
[ "$out" = "Quenlix $version"$'\nCopyright (C) 2026 Quenlix' ] || fail "--version printed: $out"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help); rc=$?
[ $rc -eq 0 ] || fail "--help exits $rc"
[[ $out == "Usage: quenlix "* ]] || fail "--help printed: $out"

err=$(QT_QPA_PLATFORM=offscreen "$program" --bogus 2>&1 >/dev/null | grep -v XDG_RUNTIME_DIR)
QT_QPA_PLATFORM=offscreen "$program" --bogus >/dev/null 2>&1; rc=$?
[ $rc -eq 2 ] || fail "unknown argument exits $rc"
[ "$err" = "quenlix: unknown argument '--bogus' (try --help)" ] || fail "unknown argument said: $err"

# A scale factor Qt cannot use: one line, exit code 2, before any window.
for scale in 0 -1 nan inf 1e308 17 abc 1,5; do
    err=$(QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$program" 2>&1 >/dev/null |
          grep -v XDG_RUNTIME_DIR)
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$program" >/dev/null 2>&1; rc=$?
    [ $rc -eq 2 ] || fail "QT_SCALE_FACTOR=$scale exits $rc"
    [ "$err" = "quenlix: QT_SCALE_FACTOR must be a number above 0 and at most 16, not '$scale'" ] ||
        fail "QT_SCALE_FACTOR=$scale said: $err"
done
# A usable one passes on to the command line's own check.
for scale in 1 1.5 3 16; do
    err=$(QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$program" --bogus 2>&1 >/dev/null |
          grep -v XDG_RUNTIME_DIR)
    [ "$err" = "quenlix: unknown argument '--bogus' (try --help)" ] ||
        fail "QT_SCALE_FACTOR=$scale refused: $err"
done

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
err=$(cd "$workdir" && ulimit -c unlimited && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
      "$program" 2>&1 >/dev/null | grep -v XDG_RUNTIME_DIR)
(cd "$workdir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >/dev/null 2>&1)
rc=$?
[ $rc -eq 1 ] || fail "no display exits $rc"
[ "$err" = "quenlix: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)" ] ||
    fail "no display said: $err"
[ -z "$(ls "$workdir")" ] || fail "no display left files: $(ls "$workdir")"

[ $failures -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
