# bash completion for quenlix-calc: its options, the materials and the units.
_quenlix_calc() {
    local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD-1]}
    local IFS=$'\n'
    case $previous in
        --material)
            # Escaped as a shell word: "Graphite Epoxy" holds a blank.
            local material
            COMPREPLY=()
            for material in Aluminum Copper G10 "Graphite Epoxy" Magnesium Steel Titanium Other; do
                [[ $material == "$current"* ]] && COMPREPLY+=("$(printf %q "$material")")
            done
            return ;;
        --modulus-unit) COMPREPLY=($(compgen -W $'psi\nPa' -- "$current")); return ;;
        --density-unit) COMPREPLY=($(compgen -W $'lbm/in^3\nkg/m^3' -- "$current")); return ;;
        --area-unit) COMPREPLY=($(compgen -W $'inch^2\ncm^2' -- "$current")); return ;;
        --format) COMPREPLY=($(compgen -W $'text\ncsv\njson' -- "$current")); return ;;
        --table) COMPREPLY=($(compgen -f -- "$current")); return ;;
        --modulus|--density|--area) return ;;
    esac
    COMPREPLY=($(compgen -W $'--material\n--modulus\n--modulus-unit\n--density\n--density-unit\n--area\n--area-unit\n--format\n--table\n--help\n--version' -- "$current"))
}
complete -F _quenlix_calc quenlix-calc
