#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the program,
# a desktop entry and metainfo that validate cleanly, and the icons in hicolor.
set -u
build_dir=$1
version=$2
app_id=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

[ -x "$prefix/bin/quenlix" ] || fail "no bin/quenlix"
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
done

# desktop-file-validate exits 0 even on errors: any output is a finding.
said=$(desktop-file-validate "$desktop" 2>&1)
[ -z "$said" ] && [ -f "$desktop" ] || fail "desktop-file-validate: $said"

said=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $said"
grep -q -E '^[EWI]:' <<<"$said" && fail "appstreamcli reported: $said"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
zcat "$prefix/share/man/man1/quenlix.1.gz" | grep -q "^\.TH QUENLIX 1 .* \"Quenlix $version\"" ||
    fail "the man page does not name version $version"

[ $failures -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
