#pragma once
// Every sound the objects and the service between characters make goes
// through these two calls, so that tests can hear which sounds a step plays.
//
// ObjectSoundAt plays a sound event panned by its source's world x;
// ObjectSoundEffect plays it as a plain effect.
void ObjectSoundAt(const char* name, int worldX);
void ObjectSoundEffect(const char* name);

// Called with every sound the two calls are asked for (x is -1 for a plain
// effect), whether or not the sound exists; null stops listening.
using ObjectSoundListener = void (*)(const char* name, int worldX);
void SetObjectSoundListener(ObjectSoundListener listener);
