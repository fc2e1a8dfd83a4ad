#include "game/kit/sound_at.h"

#include "game/kit/level_scroll.h"
#include "sound/sound.h"

namespace {
constexpr float kHalfScreen = 512.0f;
}

float SoundPanAt(int worldX) {
    const float d = (static_cast<float>(worldX) - (LevelScrollX() + kHalfScreen)) / kHalfScreen;
    return d * (d < 0 ? -d : d);
}

int PlaySoundAt(const char* name, int worldX) {
    // Only sounds of the script (or already loaded) play; a name is never taken
    // for a file here.
    if (!name || !sndFind(name)) return 0;
    CSound* voice = sndInstance(name, SNDTYPE_SOUND);
    if (!voice) return 0;
    // sndSetPan applies the sound's own pan factor and clamps to -1..1.
    sndSetPan(voice, SoundPanAt(worldX));
    // Nobody keeps this voice: the engine reclaims it once it has stopped.
    voice->Set(sndflag::kAuto, true);
    sndStart(voice, 0);
    return 1;
}
