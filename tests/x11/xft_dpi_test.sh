#!/usr/bin/env bash
# With Xft.dpi: 144, as a desktop sets it for a scale of 1.5, on a real X server, every
# frame edge is drawn and every text is whole: the frame and layout tests of the
# dialog run there on Qt's X11 platform. (Qt 6.4 takes Xft.dpi as the fonts' DPI
# rather than as a device pixel ratio; the outcome is checked either way.)
set -u
ui_tests=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../lib/display.sh"

start_xvfb 2400x1600 || { echo "FAIL: Xvfb did not start"; exit 1; }
echo "Xft.dpi: 144" | xrdb -merge || fail "xrdb could not set Xft.dpi"
QT_QPA_PLATFORM=xcb "$ui_tests" --gtest_brief=1 \
    --gtest_filter='FrameEdges.*:LayoutTest.*' >"$work/tests.log" 2>&1 ||
    { cat "$work/tests.log"; fail "the frame and layout tests failed at Xft.dpi 144"; }
grep -q 'PASSED' "$work/tests.log" || fail "no test ran: $(cat "$work/tests.log")"
finish "Xft.dpi 144: every frame edge drawn, every text whole"
