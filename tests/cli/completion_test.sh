#!/usr/bin/env bash
# The bash completion offers what quenlix-calc takes: the options its help lists, and
# after an option that takes a name, every name the program's own message lists for
# a wrong one, in its order.
set -u
calc=$(realpath "$1")
# shellcheck source=/dev/null
source "$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# What the completion offers for the last of these words, one a line, as it writes
# them into the command line.
completed() {
    COMP_WORDS=(quenlix-calc "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _quenlix_calc
    printf '%s\n' "${COMPREPLY[@]}"
}

# The same, as words: blanks unescaped.
offered() {
    completed "$@" | sed 's/\\ / /g'
}

# The names the program's message lists for these words, one a line.
listed() {
    "$calc" "$@" 2>&1 >/dev/null |
        sed -nE 's/.* is none of (.*)$/\1/p; s/.*\(the formats are (.*)\)$/\1/p' |
        sed 's/, /\n/g'
}

while IFS='|' read -r option words; do
    read -ra words <<<"$words"
    want=$(listed "${words[@]}")
    # --value takes a bar's columns, with --frequency a response's, and a finite
    # beam's, whose columns hold the shaft's and the plate's, each name once.
    [ "$option" = --value ] &&
        want=$(printf '%s\n' "$want" \
            "$(listed --material Steel --length 1 --frequency 1 --value x)" \
            "$(listed --material Steel --wave bending --section round --diameter 1 \
                --length 1 --frequency 1 --value x)" | awk '!seen[$0]++')
    # --ends takes a bar's and a shaft's ends, then a beam's.
    [ "$option" = --ends ] &&
        want=$(printf '%s\n' "$want" "$(listed --material Steel --wave bending \
            --section round --diameter 1 --length 1 --frequency 1 --ends x)" |
            awk '!seen[$0]++')
    got=$(offered "$option" "")
    [ -n "$want" ] && [ "$got" = "$want" ] ||
        fail "after $option the completion offers $(echo $got), the program takes $(echo $want)"
done <<'CASES'
--material|--material Brass
--modulus-unit|--modulus 1 --density 1 --modulus-unit x
--density-unit|--modulus 1 --density 1 --density-unit x
--area-unit|--material Steel --area-unit x
--length-unit|--material Steel --length 1 --frequency 1 --length-unit x
--ends|--material Steel --length 1 --frequency 1 --ends x
--format|--format x
--quantity|--quantity x
--wave|--wave x
--section|--section x
--value|--material Steel --value x
CASES

want=$("$calc" --help | grep -oE '^  (-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort)
got=$(offered "" | sort)
[ "$got" = "$want" ] || fail "the completion offers the options $(echo $got), the help $(echo $want)"

# Names are matched without regard to case, a blank escaped as in a shell word.
[ "$(completed --material gr)" = 'Graphite\ Epoxy' ] ||
    fail "--material gr offers $(completed --material gr)"
[ "$(offered --value edge_p)" = edge_phase_deg ] || fail "--value edge_p offers $(offered --value edge_p)"

[ $failures -eq 0 ] && echo "quenlix-calc's completion offers every option and name the program takes"
exit $((failures > 0))
