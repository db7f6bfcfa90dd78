#include "calc/sound_speed.h"

#include <cmath>

#include "calc/units.h"

SoundSpeed SpeedOfSound(double modulusPa, double densityKgM3) {
    SoundSpeed speed;
    speed.mSec = std::sqrt(modulusPa / densityKgM3);
    speed.ftSec = speed.mSec / M_PER_FT;
    speed.inSec = speed.ftSec * IN_PER_FT;
    return speed;
}
