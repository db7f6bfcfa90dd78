/*
 * Computes the speed in m/sec, then derives ft/sec from it and in/sec from ft/sec.
 */
#include "calc/sound_speed.h"

#include <cmath>

#include "calc/units.h"

SoundSpeed SpeedOfSound(double modulusPa, double densityKgM3) {
    SoundSpeed speed;
    speed.mSec = std::sqrt(modulusPa / densityKgM3);
    speed.ftSec = speed.mSec / kMPerFt;
    speed.inSec = speed.ftSec * kInPerFt;
    return speed;
}
