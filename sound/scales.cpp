// Volume and pan scales of the device: attenuation in hundredths of a decibel.
#include <cmath>

#include "sound/sound.h"

int Vol(float volume) {
    if (!(volume > 0.0f)) return -10000; // also NaN
    if (volume > 1.0f) volume = 1.0f;
    const double n = std::lround(255.0 * static_cast<double>(volume)) + 1.0;
    if (n <= 1.0) return -10000;
    return static_cast<int>(std::lround(10000.0 * std::log10(1.0 + 9.0 / 8.0 * std::log2(n)))) -
           10000;
}

int Pan(float position) {
    if (position == 0.0f) return 0;
    const int attenuation = Vol(1.0f - std::fabs(position));
    return position > 0.0f ? -attenuation : attenuation;
}
