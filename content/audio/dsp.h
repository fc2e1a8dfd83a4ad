#pragma once
// A small synthesiser for the sound effects and the music: tones with pitch glides and
// envelopes, bells, FM voices, filtered noise and a formant voice, mixed into float
// buffers at 44100 Hz. Everything is deterministic (noise comes from a seeded Rng).
#include <cstdint>
#include <vector>

#include "content/core/rng.h"

namespace content::audio {

inline constexpr int kRate = 44100;
using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// Fast sine of a phase given in cycles (table lookup with interpolation).
float sine(double cycles);
// One sample of a band-limited-ish waveform at a phase in cycles.
float wave(Wave w, double cycles);

// A tone from `start` seconds for `duration` seconds gliding from f0 to f1 (exponential
// glide), with a linear attack and an exponential decay (time constant `decay`, 0 =
// sustain), ending in a short release so it never clicks.
struct Tone {
    double start = 0, duration = 0.2;
    double f0 = 440, f1 = 0; // f1 0 = no glide
    Wave wave = Wave::Sine;
    double amp = 0.5;
    double attack = 0.005, decay = 0;
    double vibratoHz = 0, vibratoDepth = 0; // depth in semitones
    double pan = 0;                         // for stereo buffers
};
void addTone(Buffer& out, const Tone& t);

// A struck bell or metal: inharmonic partials, each decaying faster the higher it is.
void addBell(Buffer& out, double start, double freq, double amp, double decay);
// A two-operator FM note (electric piano, marimba, brass-like) with its own envelope.
struct FmNote {
    double start = 0, duration = 0.3, freq = 440;
    double ratio = 1, index = 2, indexDecay = 0.2; // modulator ratio, depth, depth decay time
    double amp = 0.4, attack = 0.004, decay = 0.4;
};
void addFm(Buffer& out, const FmNote& n);
// Noise through a band-pass (low and high corner in Hz, 24 dB per octave outside the band;
// a corner of 0 leaves that side open) with attack and exponential decay.
struct Noise {
    double start = 0, duration = 0.1;
    double low = 200, high = 4000;
    double amp = 0.3, attack = 0.002, decay = 0.05;
    double sweepTo = 1.0; // factor the band moves by over the duration
    double resonance = 0; // Q of a peak at the band's centre, as a cavity or a hollow hand
};
void addNoise(Buffer& out, const Noise& n, Rng& rng);
// A sung syllable: glottal pulses through formant resonators that move from one vowel
// to another; pitch glides from p0 to p1.
struct Syllable {
    double start = 0, duration = 0.25, p0 = 150, p1 = 150;
    double f1a = 500, f2a = 1500, f1b = 500, f2b = 1500; // formants at the start and the end
    double amp = 0.5;
};
void addSyllable(Buffer& out, const Syllable& s);

// Peak-normalises to `peak` (0..1) and applies tiny fades at both ends.
void finish(Buffer& b, double peak);
// Removes the DC offset: a gentle high-pass (about 20 Hz) takes out slow drifts such as a
// pulse train's offset under its envelope, then the remaining mean is subtracted.
void removeDc(Buffer& b);
// Mean sample value.
double dcOffset(const Buffer& b);
// Loudness in dB of full scale: the RMS of the loudest 400 ms window (of the whole sound
// when it is shorter), so a long decaying tail does not make a bell count as quiet.
double loudnessDb(const Buffer& b);
// Gain per sample that keeps |x| within `peak`; it falls ahead of a peak and recovers after
// it with a 5 ms time constant, so the limiting is heard as level, not as distortion.
void limitPeaks(Buffer& b, double peak);
// A buffer of `seconds` of silence.
Buffer silence(double seconds);

// Mono 16-bit PCM RIFF WAVE at 44100 Hz.
std::vector<uint8_t> encodeWav(const Buffer& mono);

} // namespace content::audio
