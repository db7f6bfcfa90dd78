/*
 * Picks the peak finder that fits the kind of member.
 */
#include "calc/member_peaks.h"

#include <variant>

std::vector<Peak> MemberPeaks(const WaveMember& member, double from, double to,
                              std::size_t maxCount) {
    // Both the kind and a length are needed, so an infinite beam goes on to the shaft test, fails
    // it and ends at the empty list.
    if (const auto* beam = std::get_if<BendingMember>(&member); beam && beam->length) {
        return BeamPeaks(beam->beam, *beam->length, beam->ends, from, to, maxCount);
    }
    if (const auto* shaft = std::get_if<TorsionMember>(&member); shaft && shaft->length) {
        return BarPeaks(FiniteShaft(shaft->shaft, *shaft->length, shaft->ends), from, to,
                        maxCount);
    }
    return {};
}

bool PeaksAreMoments(const WaveMember& member) {
    return std::holds_alternative<TorsionMember>(member);
}
