#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the program,
# a desktop entry and metainfo that validate cleanly, and the icons in hicolor.
set -u
build_dir=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

[ -x "$prefix/bin/quenlix" ] || fail "no bin/quenlix"
desktop=$prefix/share/applications/io.quenlix.Quenlix.desktop
metainfo=$prefix/share/metainfo/io.quenlix.Quenlix.metainfo.xml
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/io.quenlix.Quenlix.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
done

# desktop-file-validate exits 0 even on errors: any output is a finding.
said=$(desktop-file-validate "$desktop" 2>&1)
[ -z "$said" ] && [ -f "$desktop" ] || fail "desktop-file-validate: $said"

said=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $said"
grep -q -E '^[EWI]:' <<<"$said" && fail "appstreamcli reported: $said"
grep -q '<release version="1.0.0.1"' "$metainfo" || fail "metainfo has no release 1.0.0.1"

[ $failures -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
