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
[ -x "$prefix/bin/quenlix-calc" ] || fail "no bin/quenlix-calc"
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
done

svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
grep -q '<svg' "$svg" 2>/dev/null || fail "no scalable icon"

# desktop-file-validate exits 0 even on errors: any output is a finding.
said=$(desktop-file-validate "$desktop" 2>&1)
[ -z "$said" ] && [ -f "$desktop" ] || fail "desktop-file-validate: $said"

said=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $said"
grep -q -E "^[EWIP]:" <<<"$said" && fail "appstreamcli reported: $said"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
# The window's package holds the window's program alone; quenlix-calc is a package of
# its own, only recommended.
provided=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
[ "$provided" = quenlix ] || fail "the metainfo provides: $provided"
for key in 'Name\[de\]' 'GenericName\[de\]' 'Comment\[de\]' 'Keywords\[de\]'; do
    grep -q "^$key=" "$desktop" || fail "the desktop entry has no $key"
done
grep -q '<summary xml:lang="de">' "$metainfo" || fail "the metainfo has no German summary"

# The release's date and notes are the changelog's first entry, not the build's date.
changed=$(zcat "$prefix/share/doc/quenlix/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -n 1)
grep -q "date=\"$(date -u -d "$changed" +%F)\"" "$metainfo" ||
    fail "the metainfo's release date is not the changelog's ($changed)"
first_item=$(zcat "$prefix/share/doc/quenlix/changelog.gz" | sed -n 's/^  \* //p' | head -n 1)
grep -qF "<li>$first_item</li>" "$metainfo" || fail "the metainfo's notes are not the changelog's"
zcat "$prefix/share/man/man1/quenlix-calc.1.gz" |
    grep -q "^\.TH QUENLIX-CALC 1 .* \"Quenlix $version\"" ||
    fail "the quenlix-calc man page does not name version $version"
warnings=$(zcat "$prefix/share/man/man1/quenlix-calc.1.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 \
           man --warnings -l - 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man quenlix-calc: $warnings"

# The bash completion offers the options, the materials and the units.
completion=$prefix/share/bash-completion/completions/quenlix-calc
complete_for() {
    bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _quenlix_calc
             printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" quenlix-calc "$@"
}
[ "$(complete_for --mod)" = $'--modulus\n--modulus-unit' ] || fail "completing --mod: $(complete_for --mod)"
[ "$(complete_for --material G)" = $'G10\nGraphite\\ Epoxy' ] ||
    fail "completing a material: $(complete_for --material G)"
[ "$(complete_for --density-unit '')" = $'lbm/in^3\nkg/m^3' ] ||
    fail "completing a density unit: $(complete_for --density-unit '')"
# Without regard to case, as the program matches them.
[ "$(complete_for --material st)" = Steel ] || fail "completing st: $(complete_for --material st)"
[ "$(complete_for --area-unit CM)" = cm^2 ] || fail "completing CM: $(complete_for --area-unit CM)"
[ "$(complete_for --ends f)" = $'free\nfixed' ] || fail "completing --ends: $(complete_for --ends f)"

zcat "$prefix/share/man/man1/quenlix.1.gz" | grep -q "^\.TH QUENLIX 1 .* \"Quenlix $version\"" ||
    fail "the man page does not name version $version"

[ $failures -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
