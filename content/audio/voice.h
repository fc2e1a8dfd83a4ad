#pragma once
// A small speaking voice for the guests' greetings: glottal pulses and breath noise
// through three formant resonators, with consonants made the way a mouth makes them:
// breath through the vowel's shape (h), a stop and a burst (d, g, k, b), a hum through
// closed lips or tongue (m, n), a narrow glide (w, y, l) or a buzzing hiss (th). The
// formants move from each consonant's place to the vowel, which is what makes them heard.
#include <vector>

#include "content/audio/dsp.h"
#include "content/core/rng.h"

namespace content::audio {

enum class Consonant { None, H, W, Y, L, M, N, D, G, K, B, Th };

struct Vowel {
    double f1 = 500, f2 = 1500, f3 = 2500; // formants of an adult male voice, Hz
};

// One syllable: an optional consonant before and after a vowel that may glide (a
// diphthong) from `from` to `to`; the pitch moves from p0 to p1 over the syllable.
struct Spoken {
    Consonant onset = Consonant::None;
    Vowel from, to;
    Consonant coda = Consonant::None;
    double duration = 0.2; // seconds, consonants included
    double p0 = 120, p1 = 120;
    double stress = 1.0;
};

struct Voice {
    double formantScale = 1.0; // shorter vocal tracts (women) have higher formants
    double breath = 0.05;      // noise in the voiced sound
    double bandwidth = 1.0;    // wider formants sound softer and rounder
};

// The syllables spoken one after the other, starting after a short lead-in.
Buffer speak(const Voice& voice, const std::vector<Spoken>& syllables, Rng& rng);

} // namespace content::audio
