#pragma once
// A sound event panned by where its source stands in the hotel: the centre of
// the screen plays centred, the screen's edges full left and full right, with a
// square law that keeps the sign in between.
//
// Returns 1 when the sound was started, 0 when no such sound exists.
int PlaySoundAt(const char* name, int worldX);

// The pan position (before the sound's own pan factor) of a source at world x
// for the current scroll offset: d |d| with d = (x - (scroll + 512)) / 512.
float SoundPanAt(int worldX);
