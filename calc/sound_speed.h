#pragma once

// The speed of a longitudinal wave in each of the three units the window shows.
struct SoundSpeed {
    double inSec = 0, ftSec = 0, mSec = 0;
};

// Longitudinal wave speed in a bar, c = sqrt(E / rho), computed in SI units and
// converted from m/sec, in that order.
SoundSpeed SpeedOfSound(double modulusPa, double densityKgM3);
