#pragma once
// A sound event panned by where its source stands in the hotel: the centre of
// the screen plays centred, the screen's edges full left and full right, with a
// square law that keeps the sign in between.
//
// Returns 1 when the sound was started, 0 when no such sound exists.
int PlaySoundAt(const char* name, int worldX);
