#!/usr/bin/env bash
# The calculator under a real window manager (openbox in Xvfb) on small screens, after
# an area is typed: the whole screen as the user sees it, frame and all, to
# FOLDER/quenlix-openbox-WIDTHxHEIGHT.png.
#   window_manager_pictures.sh PROGRAM FOLDER [WIDTHxHEIGHT ...]
set -u
program=$(realpath "$1")
folder=$(realpath "$2")
shift 2
here=$(dirname "$(realpath "$0")")
. "$here/../tests/lib/display.sh"
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

for size in "${@:-640x480 800x600}"; do
    for each in $size; do
        start_xvfb "$each" || { echo "Xvfb did not start"; exit 1; }
        HOME=$work background openbox --sm-disable >/dev/null 2>&1
        poll managed || { echo "openbox did not start"; exit 1; }
        background "$program" 2>/dev/null
        poll visible "$caption" || { echo "no calculator window at $each"; exit 1; }
        window=$(xdotool search --onlyvisible --name "^${caption}\$" | head -n 1)
        focus "$window"
        # Focus starts on Exit; the area box is the fifth tab stop after it.
        xdotool key --delay 30 Tab Tab Tab Tab Tab 1
        sleep 0.5  # the last paint, which nothing outside the program can wait for
        /usr/bin/python3 "$here/screenshot.py" "$folder/quenlix-openbox-$each.png" &&
            echo "wrote $folder/quenlix-openbox-$each.png"
        for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
        wait 2>/dev/null
        pids=()
    done
done
