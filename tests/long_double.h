#pragma once

#include <cfloat>

// Whether long double has its extended range and precision when the test runs:
// valgrind computes it as a double, and a reference worked out in it is then no
// better than the value it checks.
inline bool LongDoubleIsExtended() {
    volatile long double tiny = 1e-300L;
    volatile long double one = 1.0L;
    const long double square = tiny * tiny;  // 1e-600, zero in a double
    return square != 0 && one + LDBL_EPSILON != one;
}
