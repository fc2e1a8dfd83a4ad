#pragma once
// A small procedural composer: song form, chord progression, a motif-based melody,
// bass, pad chords, arpeggios and drums, rendered to stereo with a light reverb.
#include <string>
#include <vector>

namespace content::music {

enum class Lead { Marimba, Flute, Piano, Whistle };
enum class Groove { Gentle, Bouncy, Swing, March };

struct Style {
    std::string seed; // names the random choices
    double bpm = 112;
    int key = 60; // MIDI note of the tonic
    bool minor = false;
    int progressionA[8]; // scale degrees (0 = tonic) of the A section's bars
    int progressionB[8];
    std::string form; // sections in order, e.g. "AABA"; each is 8 bars
    Lead lead = Lead::Marimba;
    Groove groove = Groove::Gentle;
    bool loop = true; // fold the tails back to the start so the track loops seamlessly
};

struct Stereo {
    std::vector<float> left, right;
};

Stereo compose(const Style& style);

} // namespace content::music
