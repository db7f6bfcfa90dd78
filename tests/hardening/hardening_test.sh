#!/usr/bin/env bash
# The program as built and as packaged carries Debian's hardening, and lintian on
# the package reports no hardening tag.
set -u
program=$(realpath "$1")
build_dir=$(realpath "$2")
version=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Debian 12's start files (Scrt1.o, crti.o, crtn.o) have no IBT/SHSTK marks, so no
# program linked here is marked as a whole: control flow is checked by its landing
# pads instead.
check() {
    local binary=$1 what=$2
    hardening-check --nocfprotection "$binary" >"$work/check.txt" 2>&1 ||
        fail "hardening-check on $what: $(cat "$work/check.txt")"
    cat "$work/check.txt"
    if [ "$(uname -m)" = x86_64 ]; then
        objdump -d "$binary" | grep -q endbr64 ||
            fail "$what: no control-flow landing pads"
    fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check "$program" "the built program"

(cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/quenlix_"$version"_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { fail "no package built"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
check "$work/root/usr/bin/quenlix" "the packaged program"

tags=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -i hardening)
[ -z "$tags" ] || fail "lintian: $tags"

[ $failures -eq 0 ] && echo "hardening: all checks passed"
exit $((failures > 0))
