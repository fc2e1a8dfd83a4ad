/*
 * Sends every object sound first to one global listener, if one is set, and then plays it;
 * SetObjectSoundListener replaces that listener.
 */
#include "game/objects/object_sounds.h"

#include "game/kit/sound_at.h"
#include "sound/sound.h"

namespace {
ObjectSoundListener gListener = nullptr;
}

void SetObjectSoundListener(ObjectSoundListener listener) {
    gListener = listener;
}

void ObjectSoundAt(const char* name, int worldX) {
    if (gListener) gListener(name, worldX);
    PlaySoundAt(name, worldX);
}

void ObjectSoundEffect(const char* name) {
    if (gListener) gListener(name, -1);
    sndPlay(name, SNDTYPE_SOUND);
}
