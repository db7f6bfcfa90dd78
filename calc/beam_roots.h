#pragma once

#include <cstdint>

// The equations whose positive roots x = k l are a thin beam's resonances and
// antiresonances: its natural frequencies with the drive point free (mobility
// poles) or held (zeros). Nothing here keeps or writes state.
enum class BeamCharacteristic {
    CosCoshIsOne,       // cos x cosh x = 1
    CosCoshIsMinusOne,  // cos x cosh x = -1
    TanIsTanh,          // tan x = tanh x
    TanIsMinusTanh,     // tan x = -tanh x
    SinIsZero,          // sin x = 0
    CosIsZero,          // cos x = 0
};

// The n-th (from 1) positive root, to a double's precision, in a few steps for any
// n: each root is (n + offset) pi plus a correction that falls as e^{-x}.
double CharacteristicRoot(BeamCharacteristic equation, std::int64_t n);
