# bash completion for quenlix-calc: its options, the materials and the units, matched
# without regard to case, as the program matches them. Each list is the program's
# own (tests/cli/completion_test.sh holds them against it).
_quenlix_calc_words() {
    local current=$1 word
    shift
    COMPREPLY=()
    for word in "$@"; do
        # A blank escaped, as in a shell word: "Graphite Epoxy".
        [[ ${word,,} == "${current,,}"* ]] && COMPREPLY+=("${word// /\\ }")
    done
}

_quenlix_calc() {
    local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD-1]}
    case $previous in
        --material)
            _quenlix_calc_words "$current" Aluminum Copper G10 "Graphite Epoxy" Magnesium \
                Steel Titanium Other
            return ;;
        --modulus-unit) _quenlix_calc_words "$current" psi Pa; return ;;
        --density-unit) _quenlix_calc_words "$current" lbm/in^3 kg/m^3; return ;;
        --area-unit) _quenlix_calc_words "$current" inch^2 cm^2; return ;;
        --length-unit) _quenlix_calc_words "$current" inch cm; return ;;
        --ends) _quenlix_calc_words "$current" free fixed pinned clamped; return ;;
        --wave) _quenlix_calc_words "$current" longitudinal bending torsion plate; return ;;
        --section) _quenlix_calc_words "$current" round tube rectangle typed; return ;;
        --quantity) _quenlix_calc_words "$current" impedance mobility accelerance; return ;;
        --format) _quenlix_calc_words "$current" text csv json; return ;;
        --table) local IFS=$'\n'; COMPREPLY=($(compgen -f -- "$current")); return ;;
        --value)
            # A bar's columns, a response's (with --frequency), then a member's.
            _quenlix_calc_words "$current" speed_in_sec speed_ft_sec speed_m_sec \
                center_lbf_sec_in center_n_sec_m edge_lbf_sec_in edge_n_sec_m \
                frequency_hz center_real_lbf_sec_in center_imag_lbf_sec_in \
                center_magnitude_lbf_sec_in center_real_n_sec_m center_imag_n_sec_m \
                center_magnitude_n_sec_m center_phase_deg edge_real_lbf_sec_in \
                edge_imag_lbf_sec_in edge_magnitude_lbf_sec_in edge_real_n_sec_m \
                edge_imag_n_sec_m edge_magnitude_n_sec_m edge_phase_deg valid_below_hz \
                center_safe_above_hz edge_safe_above_hz wavelength_in wavelength_m \
                center_moment_real_lbf_in_sec center_moment_imag_lbf_in_sec \
                center_moment_magnitude_lbf_in_sec center_moment_real_n_m_sec \
                center_moment_imag_n_m_sec center_moment_magnitude_n_m_sec \
                center_moment_phase_deg edge_moment_real_lbf_in_sec \
                edge_moment_imag_lbf_in_sec edge_moment_magnitude_lbf_in_sec \
                edge_moment_real_n_m_sec edge_moment_imag_n_m_sec \
                edge_moment_magnitude_n_m_sec edge_moment_phase_deg
            return ;;
        --modulus|--density|--area|--length|--loss-factor|--frequency|--sweep|--peaks|--diameter|\
            --wall|--width|--height|--second-moment|--torsion-constant|--polar-moment|\
            --thickness|--poisson|--shear-modulus) return ;;
    esac
    _quenlix_calc_words "$current" --material --modulus --modulus-unit --density \
        --density-unit --area --area-unit --length --length-unit --loss-factor --ends \
        --quantity --frequency --sweep --peaks --with-peaks --wave --section --diameter --wall --width --height \
        --second-moment --torsion-constant --polar-moment --thickness --poisson \
        --shear-modulus --format --table --value --list-materials --help --version
}
complete -F _quenlix_calc quenlix-calc
