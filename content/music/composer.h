#pragma once
// A small procedural composer: song form, chord progression, a motif-based melody,
// bass, pad chords, arpeggios and percussion on the track's own instruments, rendered to
// stereo with a light reverb and levelled to one loudness.
#include <string>
#include <vector>

#include "content/music/instruments.h"

namespace content::music {

enum class Groove { Gentle, Bouncy, Swing, March };

struct Style {
    std::string seed; // names the random choices
    double bpm = 112;
    int key = 60; // MIDI note of the tonic
    bool minor = false;
    int progressionA[8]; // scale degrees (0 = tonic) of the A section's bars
    int progressionB[8];
    std::string form; // sections in order, e.g. "AABA"; each is 8 bars
    Palette palette;
    Groove groove = Groove::Gentle;
    bool loop = true; // fold the tails back to the start so the track loops seamlessly
    // A lead that breathes: each phrase but the last of a section stops after its second
    // bar's first beats, its notes are played shorter, and in the B sections it leaves
    // every second phrase to the arpeggio.
    bool breathe = false;
};

// Integrated loudness every track is mixed to (LUFS, see content/audio/loudness.h), so
// the menu and the level tracks play at one level.
inline constexpr double kMusicLufs = -16.0;

struct Stereo {
    std::vector<float> left, right;
};

Stereo compose(const Style& style);

} // namespace content::music
