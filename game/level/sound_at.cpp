#include "game/level/sound_at.h"

#include "game/level/level_scroll.h"
#include "sound/sound.h"

namespace {
constexpr float kHalfScreen = 512.0f;
}

int PlaySoundAt(const char* name, int worldX) {
    CSound* voice = sndInstance(name, SNDTYPE_SOUND);
    if (!voice) return 0;
    const float d = (static_cast<float>(worldX) - (LevelScrollX() + kHalfScreen)) / kHalfScreen;
    // sndSetPan applies the sound's own pan factor and clamps to -1..1.
    sndSetPan(voice, d * (d < 0 ? -d : d));
    // Nobody keeps this voice: the engine reclaims it once it has stopped.
    voice->Set(sndflag::kAuto, true);
    sndStart(voice, 0);
    return 1;
}
