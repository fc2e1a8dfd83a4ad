#include "base/trig.h"

#include <cmath>

int32_t sinTable[kTrigSteps];
int32_t cosTable[kTrigSteps];

void appFillTrigTables() {
    for (int i = 0; i < kTrigSteps; ++i) {
        // Single precision with the short value of pi, as the tables were always made.
        const float angle = static_cast<float>(i) * 2.0f * 3.14159f / 1024.0f;
        sinTable[i] = static_cast<int32_t>(std::sin(angle) * 4096.0f);
        cosTable[i] = static_cast<int32_t>(std::cos(angle) * 4096.0f);
    }
}

namespace {
// Filled before main() so every module (and every test) sees ready tables.
const bool g_filled = (appFillTrigTables(), true);
} // namespace
