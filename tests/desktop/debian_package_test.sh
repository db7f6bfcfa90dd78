#!/usr/bin/env bash
# Builds the Debian packages, quenlix (the window) and quenlix-calc (the shell's
# program, with no Qt), has lintian look at each, and installs and removes them in a
# scratch dpkg root, so that the machine's own packages are not touched.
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
window=$(ls "$work"/out/quenlix_${version}_*.deb 2>/dev/null | head -n 1)
calc=$(ls "$work"/out/quenlix-calc_${version}_*.deb 2>/dev/null | head -n 1)
[ -n "$window" ] && [ -n "$calc" ] || { fail "not both packages built: $(ls "$work/out")"; exit 1; }

# X11's platform plugin is needed; Wayland's and Qt's translations only recommended,
# for the window opens on X11 in English without them.
depends=$(dpkg-deb -f "$window" Depends)
grep -qw qt6-qpa-plugins <<<"$depends" || fail "quenlix does not depend on qt6-qpa-plugins: $depends"
for optional in qt6-wayland qt6-translations-l10n quenlix-calc; do
    grep -qw "$optional" <<<"$depends" && fail "quenlix depends on $optional: $depends"
done
recommends=$(dpkg-deb -f "$window" Recommends)
[ "$recommends" = "quenlix-calc, qt6-wayland, qt6-translations-l10n" ] ||
    fail "quenlix recommends: $recommends"
calc_depends=$(dpkg-deb -f "$calc" Depends)
grep -qi 'qt' <<<"$calc_depends" && fail "quenlix-calc depends on Qt: $calc_depends"
[ -n "$calc_depends" ] || fail "quenlix-calc depends on nothing, not even libc"

for deb in "$window" "$calc"; do
    tags=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -E '^[EWIPX]:')
    [ -z "$tags" ] || fail "lintian on $(basename "$deb"): $tags"
done

root=$work/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
# The shell's package alone first, as on a server.
dpkg --root="$root" --force-depends --force-not-root -i "$calc" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg -i quenlix-calc failed"; }
for file in usr/bin/quenlix-calc usr/share/man/man1/quenlix-calc.1.gz \
            usr/share/bash-completion/completions/quenlix-calc \
            usr/share/doc/quenlix-calc/copyright usr/share/doc/quenlix-calc/changelog.gz; do
    [ -e "$root/$file" ] || fail "quenlix-calc did not install $file"
done
[ -e "$root/usr/bin/quenlix" ] && fail "quenlix-calc installed the window's program"
dpkg --root="$root" --force-depends --force-not-root -i "$window" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg -i quenlix failed"; }
for file in usr/bin/quenlix usr/share/man/man1/quenlix.1.gz \
            usr/share/applications/$app_id.desktop \
            usr/share/metainfo/$app_id.metainfo.xml \
            usr/share/icons/hicolor/32x32/apps/$app_id.png \
            usr/share/doc/quenlix/copyright; do
    [ -e "$root/$file" ] || fail "quenlix did not install $file"
done
# What the metainfo says the package provides, the package installs.
provided=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$root/usr/share/metainfo/$app_id.metainfo.xml")
[ -n "$provided" ] || fail "the metainfo provides no program"
for binary in $provided; do
    dpkg-deb -c "$window" | grep -q " \./usr/bin/$binary\$" ||
        fail "the metainfo provides $binary, which the quenlix package does not install"
done
for package in quenlix quenlix-calc; do
    zcat "$root/usr/share/doc/$package/changelog.gz" | head -n 1 |
        grep -q "^$package ($version)" || fail "$package's changelog does not start with version $version"
done
dpkg --root="$root" --force-not-root -r quenlix quenlix-calc >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
left=$(find "$root/usr" -type f 2>/dev/null)
[ -z "$left" ] || fail "removal left files: $left"

[ $failures -eq 0 ] && echo "debian packages: both built, clean, installed and removed"
exit $((failures > 0))
