#!/usr/bin/env bash
# Builds the Debian package, has lintian look at it, and installs and removes it in
# a scratch dpkg root, so that the machine's own packages are not touched.
set -u
build_dir=$(realpath "$1")
version=$2
app_id=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/quenlix_${version}_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { fail "no package built"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-qpa-plugins qt6-wayland qt6-translations-l10n; do
    grep -qw "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

errors=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -E '^E:')
[ -z "$errors" ] || fail "lintian errors: $errors"

root=$work/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root -i "$deb" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
for file in usr/bin/quenlix usr/bin/quenlix-calc usr/share/man/man1/quenlix-calc.1.gz \
            usr/share/bash-completion/completions/quenlix-calc \
            usr/share/applications/$app_id.desktop \
            usr/share/metainfo/$app_id.metainfo.xml \
            usr/share/icons/hicolor/32x32/apps/$app_id.png \
            usr/share/doc/quenlix/copyright; do
    [ -e "$root/$file" ] || fail "package did not install $file"
done
zcat "$root/usr/share/doc/quenlix/changelog.gz" | head -n 1 | grep -q "^quenlix ($version)" ||
    fail "the changelog does not start with version $version"
dpkg --root="$root" --force-not-root -r quenlix >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
left=$(find "$root/usr" -type f 2>/dev/null)
[ -z "$left" ] || fail "removal left files: $left"

[ $failures -eq 0 ] && echo "debian package: all checks passed"
exit $((failures > 0))
