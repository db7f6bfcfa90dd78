#pragma once

#include "calc/bending.h"
#include "tests/calc/beam_elements.h"

// The elements' support for a beam's far end, as calc names the ends.
inline Support SupportOf(BeamEnds ends) {
    switch (ends) {
        case BeamEnds::Free:
            return Support::Free;
        case BeamEnds::Pinned:
            return Support::Pinned;
        case BeamEnds::Clamped:
            return Support::Clamped;
    }
    return Support::Free;
}
