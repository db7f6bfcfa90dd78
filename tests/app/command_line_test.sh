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

for help in --help -h; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" $help); rc=$?
    [ $rc -eq 0 ] || fail "$help exits $rc"
    [[ $out == "Usage: quenlix "* ]] || fail "$help printed: $out"
done

# Whatever follows --version or --help is an error, not ignored.
for args in "--version junk" "--help --version" "-h x"; do
    set -- $args
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" 2>&1 >/dev/null); rc=$?
    [ $rc -eq 2 ] || fail "$args exits $rc"
    [ "$err" = "quenlix: unexpected argument '$2' after $1 (try --help)" ] ||
        fail "$args said: $err"
done

# An unknown argument: exit code 2, with or without a display, quoted in at most 80
# characters however long it is.
long=$(printf 'x%.0s' $(seq 100000))
shown="'$(printf 'x%.0s' $(seq 77))...'"
for display in "QT_QPA_PLATFORM=offscreen" "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"; do
    for arg in --bogus "$long"; do
        quoted="'$arg'"
        [ ${#arg} -gt 80 ] && quoted=$shown
        err=$(env $display "$program" "$arg" 2>&1 >/dev/null | grep -v XDG_RUNTIME_DIR)
        env $display "$program" "$arg" >/dev/null 2>&1; rc=$?
        [ $rc -eq 2 ] || fail "unknown argument (${#arg} characters, env $display) exits $rc"
        [ "$err" = "quenlix: unknown argument $quoted (try --help)" ] ||
            fail "unknown argument (${#arg} characters, env $display) said: ${err:0:200}"
    done
done

# A Qt option that takes a value, given last without one: the same line and exit code
# 2 with or without a display, never a window.
for display in "QT_QPA_PLATFORM=offscreen" "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"; do
    for arg in -style --style -platform -display; do
        err=$(env $display timeout 10 "$program" "$arg" 2>&1 >/dev/null | grep -v XDG_RUNTIME_DIR)
        env $display timeout 10 "$program" "$arg" >/dev/null 2>&1; rc=$?
        [ $rc -eq 2 ] || fail "$arg without a value (env $display) exits $rc"
        [ "$err" = "quenlix: '$arg' needs a value (try --help)" ] ||
            fail "$arg without a value (env $display) said: $err"
    done
done

# In German, the usage and the start-up messages are German; the numbers in them stay.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=de LANG=de_DE.UTF-8 "$program" --help)
[[ $out == "Aufruf: quenlix "* ]] || fail "--help in German printed: $out"
err=$(QT_QPA_PLATFORM=offscreen LANGUAGE=de LANG=de_DE.UTF-8 "$program" --bogus 2>&1 >/dev/null |
      grep -v XDG_RUNTIME_DIR)
[ "$err" = "quenlix: unbekanntes Argument '--bogus' (siehe --help)" ] ||
    fail "an unknown argument in German said: $err"
err=$(QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=0.5 LANGUAGE=de LANG=de_DE.UTF-8 "$program" 2>&1 |
      grep -v XDG_RUNTIME_DIR)
[ "$err" = "quenlix: QT_SCALE_FACTOR muss eine Zahl von 1 bis 16 sein, nicht '0.5'" ] ||
    fail "a scale factor in German said: $err"
# Without a translation for the language, English exactly.
for language in "LANGUAGE=en" "LC_ALL=C" "LANGUAGE=fr LANG=fr_FR.UTF-8"; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE $language "$program" --help | head -n 1)
    [ "$out" = "Usage: quenlix [--version | --help] [Qt options such as -platform or -style]" ] ||
        fail "--help with $language printed: $out"
done

# The language list as the desktop means it: the first language of LANGUAGE the
# program speaks wins, English included; then LC_ALL, LC_MESSAGES and LANG.
english="quenlix: unknown argument '--bogus' (try --help)"
german="quenlix: unbekanntes Argument '--bogus' (siehe --help)"
while read -r expected settings; do
    read -ra words <<<"$settings"
    err=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${words[@]}" \
              QT_QPA_PLATFORM=offscreen "$program" --bogus 2>&1 >/dev/null |
          grep -v XDG_RUNTIME_DIR)
    want=$english
    [ "$expected" = de ] && want=$german
    [ "$err" = "$want" ] || fail "with $settings the program said: $err"
done <<'LISTS'
en LANGUAGE=en:de LANG=de_DE.UTF-8
en LANGUAGE=en_GB:de LANG=de_DE.UTF-8
de LANGUAGE=fr:de LANG=fr_FR.UTF-8
de LANGUAGE=de:en LANG=en_US.UTF-8
de LANGUAGE=pt_BR:de LANG=pt_BR.UTF-8
de LANGUAGE=de_AT LANG=C
en LANGUAGE=C LANG=de_DE.UTF-8
de LANGUAGE= LANG=de_DE.UTF-8
en LANGUAGE= LC_ALL=C LANG=de_DE.UTF-8
de LANGUAGE= LC_MESSAGES=de_DE.UTF-8 LANG=C
en LANGUAGE= LANG=fr_FR.UTF-8
en LANGUAGE=fr LANG=fr_FR.UTF-8
LISTS

# A scale factor Qt cannot use, or below 1, where Qt 6.4 cuts the texts: one line,
# exit code 2, before any window.
for scale in 0 -1 0.01 0.5 0.99 nan inf 1e308 17 abc 1,5; do
    err=$(QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$program" 2>&1 >/dev/null |
          grep -v XDG_RUNTIME_DIR)
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$program" >/dev/null 2>&1; rc=$?
    [ $rc -eq 2 ] || fail "QT_SCALE_FACTOR=$scale exits $rc"
    [ "$err" = "quenlix: QT_SCALE_FACTOR must be a number from 1 to 16, not '$scale'" ] ||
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

# A platform that starts but reports no screen, or a screen of no size: one line,
# exit code 1, no crash.
expect_no_screen() {
    local what=$1
    shift
    err=$(cd "$workdir" && ulimit -c unlimited && "$@" 2>&1 >/dev/null | grep -v XDG_RUNTIME_DIR)
    (cd "$workdir" && "$@" >/dev/null 2>&1)
    rc=$?
    [ $rc -eq 1 ] || fail "$what exits $rc"
    [[ $err == "quenlix: the display platform $what has no screen to show a window on"* ]] ||
        fail "$what said: $err"
    [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$what said more than one line: $err"
    [ -z "$(ls "$workdir")" ] || fail "$what left files: $(ls "$workdir")"
}
# linuxfb finds no framebuffer device here; vnc is told to make a screen of no size
# (its server listens on a port of the system's choosing until the program ends).
[ -e /dev/fb0 ] || expect_no_screen linuxfb env QT_QPA_PLATFORM=linuxfb "$program"
expect_no_screen vnc env QT_QPA_PLATFORM=vnc:size=0x0:port=0 "$program"

# A platform that starts but cannot show the window (one for Vulkan surfaces only):
# one line with its reason, exit code 1, within seconds instead of never.
err=$(cd "$workdir" && timeout 10 env QT_QPA_PLATFORM=vkkhrdisplay "$program" 2>&1 >/dev/null |
      grep -v XDG_RUNTIME_DIR)
(cd "$workdir" && timeout 10 env QT_QPA_PLATFORM=vkkhrdisplay "$program" >/dev/null 2>&1)
rc=$?
[ $rc -eq 1 ] || fail "vkkhrdisplay exits $rc"
[ "$err" = "quenlix: the display platform vkkhrdisplay cannot show the window: vkkhrdisplay platform plugin only supports QWindow with surfaceType == VulkanSurface" ] ||
    fail "vkkhrdisplay said: $err"

# A display that is set but cannot be used, or a platform that does not exist: Qt's
# own reason and the platforms there are, exit code 1, no core dump.
expect_reason() {
    local what=$1 reason=$2
    shift 2
    err=$(cd "$workdir" && ulimit -c unlimited && "$@" 2>&1 >/dev/null | grep -v XDG_RUNTIME_DIR)
    (cd "$workdir" && "$@" >/dev/null 2>&1)
    rc=$?
    [ $rc -eq 1 ] || fail "$what exits $rc"
    [ "$(sed -n 1p <<<"$err")" = "quenlix: cannot start the display platform: $reason" ] ||
        fail "$what said: $err"
    [[ $(sed -n 2p <<<"$err") == "quenlix: available platforms: "*offscreen* ]] ||
        fail "$what did not list the platforms: $err"
    [ "$(wc -l <<<"$err")" -eq 2 ] || fail "$what said more than two lines: $err"
    [ -z "$(ls "$workdir")" ] || fail "$what left files: $(ls "$workdir")"
}
expect_reason "-platform nosuch" 'Could not find the Qt platform plugin "nosuch" in ""' \
    env -u QT_QPA_PLATFORM "$program" -platform nosuch
expect_reason "an unreachable DISPLAY" \
    'could not connect to display :999; Could not load the Qt platform plugin "xcb" in "" even though it was found.' \
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:999 "$program"

[ $failures -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
