#!/usr/bin/env bash
# quenlix-calc from a shell: its texts, its numbers, its errors and exit codes, a
# table with bad rows, and outputs that cannot be written.
set -u
calc=$(realpath "$1")
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The window's two result texts for Aluminum and an area of 1, CR LF as newlines.
want=$'   1.965e+05 in/sec \n   1.637e+04 ft/sec \n\n        4990 m/sec \nCenter Excitation \n\n       101.8 lbf sec/in \n   1.783e+04 N sec/m \n\nEdge Excitation \n\n        50.9 lbf sec/in \n        8914 N sec/m '
out=$("$calc" --material Aluminum --area 1); rc=$?
[ $rc -eq 0 ] || fail "Aluminum exits $rc"
[ "$out" = "$want" ] || fail "Aluminum printed: $(printf %q "$out")"

# JSON whose numbers read back to the doubles the window computes.
"$calc" --material aluminum --area=1 --format json >"$work/one.json" || fail "json exits $?"
/usr/bin/python3 - "$work/one.json" <<'PY' || fail "the JSON of one bar"
import json, sys
bar = json.load(open(sys.argv[1]))
want = {"speed_in_sec": 196458.0802153192, "speed_ft_sec": 16371.506684609934,
        "speed_m_sec": 4990.035237469108, "center_lbf_sec_in": 101.79175140690116,
        "center_n_sec_m": 17827.176459022394, "edge_lbf_sec_in": 50.89587570345058,
        "edge_n_sec_m": 8913.588229511197, "material": "aluminum", "area": "1",
        "modulus": "1e+07", "density": "0.1", "area_unit": "inch^2"}
wrong = {k: bar.get(k) for k in want if bar.get(k) != want[k]}
sys.exit(print("wrong:", wrong) if wrong else 0)
PY

# Without an area there is no impedance: blank in text, empty in CSV.
out=$("$calc" --material G10)
[ "$(sed -n 5p <<<"$out")" = " " ] || fail "G10 without an area printed: $out"
out=$("$calc" --material G10 --format csv | sed -n 2p)
# A library material's modulus and density as the window shows them in the units.
[[ $out == G10,2.7e+06,psi,0.065,lbm/in^3,,inch^2,*,*,*,,,, ]] || fail "G10 as CSV: $out"

# Every bad input is one line naming it, and exit code 2.
while IFS='|' read -r args said; do
    read -ra words <<<"$args"
    err=$("$calc" "${words[@]}" 2>&1 >/dev/null); rc=$?
    [ $rc -eq 2 ] || fail "$args exits $rc"
    [ "$err" = "quenlix-calc: $said" ] || fail "$args said: $err"
done <<'CASES'
--modulus 12abc --density 1|--modulus '12abc' is not a decimal number
--modulus 0x10 --density 1|--modulus '0x10' is not a decimal number
--material G10 --area 1,5|--area '1,5' is not a decimal number
--material G10 --area nan|--area 'nan' is not a decimal number
--material G10 --area 1e999|--area '1e999' is out of range
--material G10 --area=|--area is given an empty value
--material G10 --area|--area needs a value
--material Brass|--material 'Brass' is none of Aluminum, Copper, G10, Graphite Epoxy, Magnesium, Steel, Titanium, Other
--material G10 --area-unit m^2|--area-unit 'm^2' is none of inch^2, cm^2
--modulus 1 --density 1 --modulus-unit GPa|--modulus-unit 'GPa' is none of psi, Pa
--material G10 --modulus 1e7|--modulus '1e7' is given, but G10 brings its own (choose Other to type one)
--modulus 1e7|--density is needed with Other
--material Other --density 0.1|--modulus is needed with Other
--area 1 --area 2|--area is given twice
--bogus|unknown option '--bogus' (try --help)
Steel|unexpected argument 'Steel' (try --help)
--format xml|unknown format 'xml' (the formats are text, csv, json)
--version junk|--version takes no other argument
--table - --material G10|--table takes its bars from the table, not from options
--table - --format text|a table is written as csv or json, not as text
--material --area 1|--material needs a value
--material Steel --area|--area needs a value
--mat Steel|unknown option '--mat' (try --help)
--list-materials=yes|unknown option '--list-materials' (try --help)
--list-materials --area 1|--list-materials takes no other option but --format
--material G10 --value edge_n_sec_m --format csv|--value prints one number, with no --format
--table=--bars.csv|cannot read '--bars.csv': No such file or directory
CASES

# Every option the help lists is taken once only.
for option in $("$calc" --help | grep -oE '^  (-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    case $option in
        --help|--version) continue ;;
        --list-materials|--with-peaks) words=("$option" "$option") ;;
        --format) words=("$option" csv "$option" csv) ;;
        --wave) words=("$option" plate "$option" plate) ;;
        --section) words=("$option" round "$option" round) ;;
        --quantity) words=("$option" mobility "$option" mobility) ;;
        *) words=("$option" 1 "$option" 1) ;;
    esac
    err=$("$calc" "${words[@]}" 2>&1 >/dev/null); rc=$?
    [ $rc -eq 2 ] && [ "$err" = "quenlix-calc: $option is given twice" ] ||
        fail "$option twice ($rc): $err"
done

out=$("$calc" --version); rc=$?
[ $rc -eq 0 ] && [ "$out" = "quenlix-calc $version"$'\nCopyright (C) 2026 Quenlix' ] ||
    fail "--version ($rc): $out"
for help in -h --help; do
    out=$("$calc" $help) && [[ $out == "Usage: quenlix-calc "* ]] || fail "$help: $out"
done
# The help names every exit status, as the man page does.
statuses=$("$calc" --help | tr '\n' ' ' | sed 's/.*Exit status: //' | grep -oE '(^|; )[0-9] ' |
    tr -dc '0-9')
# The man page's are the numbers that open its clauses: "0 when", "; 2 for".
manual=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH SEE/p' "$(dirname "$0")/../../res/desktop/quenlix-calc.1.in" |
    tr '\n' ' ' | grep -oE '(^|; |STATUS )[0-9] (when|for)' | tr -dc '0-9')
[ "$statuses" = 012345 ] && [ "$statuses" = "$manual" ] ||
    fail "the help names the exit statuses $statuses, the man page $manual"

# A table: each bad row reported with its line and left out, every other row
# written, exit code 1.
cat >"$work/bars.csv" <<'CSV'
Material, Area ,area_unit
Aluminum,1,inch^2
"Graphite Epoxy",2,cm^2

Brass,1,
Steel,2
Other,1,cm^2
steel,12abc,cm^2
Titanium,,
CSV
"$calc" --table "$work/bars.csv" >"$work/out.csv" 2>"$work/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "the table with bad rows exits $rc"
[ "$(cat "$work/err.txt")" = "quenlix-calc: line 5: material 'Brass' is none of Aluminum, Copper, G10, Graphite Epoxy, Magnesium, Steel, Titanium, Other
quenlix-calc: line 6: has 2 fields, the header 3
quenlix-calc: line 7: modulus is needed with Other
quenlix-calc: line 8: area '12abc' is not a decimal number" ] || fail "the bad rows said: $(cat "$work/err.txt")"
[ "$(cut -d, -f1-3 "$work/out.csv")" = 'material,area,area_unit
Aluminum,1,inch^2
Graphite Epoxy,2,cm^2
Titanium,,' ] || fail "the table wrote: $(cat "$work/out.csv")"
[ "$(sed -n 2p "$work/out.csv" | cut -d, -f4-)" = \
  "196458.0802153192,16371.506684609934,4990.035237469108,101.79175140690116,17827.176459022394,50.89587570345058,8913.588229511197" ] ||
    fail "Aluminum's row: $(sed -n 2p "$work/out.csv")"
"$calc" --table - --format json <"$work/bars.csv" >"$work/out.json" 2>/dev/null
/usr/bin/python3 -c 'import json,sys; rows=json.load(open(sys.argv[1])); sys.exit(len(rows) != 3 or rows[2]["center_lbf_sec_in"] is not None)' \
    "$work/out.json" || fail "the table as JSON: $(cat "$work/out.json")"

# Bars one after another in one process give what a fresh process gives for each
# alone: nothing of one bar is left over for the next (Other after Steel above all).
cat >"$work/sequence.csv" <<'CSV'
material,modulus,modulus_unit,density,density_unit,area,area_unit
Steel,,Pa,,kg/m^3,2,cm^2
Other,7e10,Pa,2700,kg/m^3,1,inch^2
Other,1e7,psi,0.1,lbm/in^3,,
Titanium,,psi,,kg/m^3,3,inch^2
Other,1e5,Pa,0.285,lbm/in^3,999999,cm^2
CSV
"$calc" --table "$work/sequence.csv" >"$work/sequence.out" || fail "the sequence exits $?"
line=1
while IFS=, read -r material modulus modulus_unit density density_unit area area_unit; do
    line=$((line + 1))
    args=(--material "$material" --modulus-unit "$modulus_unit" --density-unit "$density_unit")
    [ -n "$modulus" ] && args+=(--modulus "$modulus" --density "$density")
    [ -n "$area" ] && args+=(--area "$area" --area-unit "$area_unit")
    alone=$("$calc" "${args[@]}" --format csv | sed -n 2p | cut -d, -f8-)
    in_table=$(sed -n "${line}p" "$work/sequence.out" | cut -d, -f8-)
    [ -n "$alone" ] && [ "$alone" = "$in_table" ] ||
        fail "row $line: alone $alone, after the others $in_table"
done < <(tail -n +2 "$work/sequence.csv")

# A quote left open takes the rest of the table: one bad row, said once, the rows
# before it written.
printf 'material,area\nSteel,1\n"Copper,2\nTitanium,3\n' >"$work/open.csv"
"$calc" --table "$work/open.csv" >"$work/open.out" 2>"$work/open.err"; rc=$?
[ $rc -eq 1 ] && [ "$(cat "$work/open.err")" = "quenlix-calc: line 3: a quoted field is not closed" ] ||
    fail "an open quote ($rc) said: $(cat "$work/open.err")"
[ "$(cut -d, -f1 "$work/open.out")" = $'material\nSteel' ] || fail "an open quote wrote: $(cat "$work/open.out")"

# A header that is not one: exit code 2, nothing written.
printf 'material,weight\nSteel,1\n' >"$work/header.csv"
err=$("$calc" --table "$work/header.csv" 2>&1 >"$work/none.csv"); rc=$?
[ $rc -eq 2 ] && [ ! -s "$work/none.csv" ] || fail "a bad header exits $rc and wrote $(cat "$work/none.csv")"
[[ $err == "quenlix-calc: line 1: unknown column 'weight' "* ]] || fail "a bad header said: $err"

err=$("$calc" --table "$work/missing.csv" 2>&1); rc=$?
[ $rc -eq 2 ] && [ "$err" = "quenlix-calc: cannot read '$work/missing.csv': No such file or directory" ] ||
    fail "a missing file ($rc): $err"

# An output that cannot be written is an error, never a silent truncation.
err=$("$calc" --material Steel --area 1 2>&1 >/dev/full); rc=$?
[ $rc -eq 3 ] && [ "$err" = "quenlix-calc: cannot write the output: No space left on device" ] ||
    fail "a full disk ($rc): $err"
{ echo material,area; for _ in $(seq 20000); do echo Steel,1; done; } >"$work/long.csv"
"$calc" --table "$work/long.csv" 2>"$work/pipe.txt" | head -c 100 >/dev/null
rc=${PIPESTATUS[0]}
[ $rc -eq 3 ] && [ "$(cat "$work/pipe.txt")" = "quenlix-calc: cannot write the output: Broken pipe" ] ||
    fail "a closed pipe ($rc): $(cat "$work/pipe.txt")"

[ $failures -eq 0 ] && echo "quenlix-calc: texts, numbers, errors and outputs as they should be"
exit $((failures > 0))
