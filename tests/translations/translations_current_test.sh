#!/usr/bin/env bash
# The .ts files are current: lupdate on the tree changes none of them, and no entry
# is unfinished or left over.
#   translations_current_test.sh LUPDATE "OPTION;OPTION..." TS_FILE... -- SOURCE...
set -u
lupdate=$1
IFS=";" read -ra options <<<"$2"  # a CMake list
shift 2
ts_files=()
while [ "$1" != -- ]; do ts_files+=("$1"); shift; done
shift
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ts in "${ts_files[@]}"; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" "${options[@]}" -silent "$@" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
        { cat "$work/lupdate.log"; fail "lupdate failed on $ts"; continue; }
    diff -u "$ts" "$copy" >"$work/diff.txt" ||
        fail "lupdate changes $(basename "$ts"): $(head -n 40 "$work/diff.txt")"
    grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" &&
        fail "$(basename "$ts") has unfinished or left-over entries"
done
[ $failures -eq 0 ] && echo "translations: ${#ts_files[@]} file(s) current and complete"
exit $((failures > 0))
