#pragma once
// Loudness as a listener hears it: the mean square of the K-weighted signal (a high-pass
// at 38 Hz that discounts rumble and a +4 dB shelf above 1.7 kHz for the ear's presence
// region), taken over 400 ms blocks that step by 100 ms, with blocks below -70 LUFS and
// then blocks more than 10 LU under the mean left out, so silences and long tails do not
// count. The result is in LUFS: 10 log10 of the gated mean square, calibrated so that a
// full-scale 997 Hz sine reads -3.01. A sound shorter than one block is measured as one
// block of its own length.
#include <cstddef>
#include <vector>

#include "content/audio/dsp.h"
#include "content/audio/filters.h"

namespace content::audio {

// Feeds samples of one or two channels and reports their integrated loudness. It keeps
// one number per 100 ms, so a long track is measured without a copy of it.
class LoudnessMeter {
public:
    explicit LoudnessMeter(int channels);
    // One frame: `samples` holds one value per channel.
    void add(const float* samples);
    double lufs() const;

    // The K-weighting of one channel.
    struct Channel {
        Biquad shelf = Biquad::highShelf(1681.97, 4.0, 0.7072);
        Biquad rumble = Biquad::highPass(38.14, 0.5003);
    };

private:
    std::vector<Channel> channels_;
    std::vector<double> steps_; // summed weighted squares of each 100 ms step
    double current_ = 0;
    std::size_t inStep_ = 0, frames_ = 0;
};

double integratedLoudness(const Buffer& mono);
double integratedLoudness(const Buffer& left, const Buffer& right);

// Scales a sound to `targetLufs`, keeping every sample within `peak` (a smooth limiter holds
// down the peaks the gain pushes over), correcting the gain again until it settles.
void setIntegratedLoudness(Buffer& b, double targetLufs, double peak);

// Share of the sound's energy above `hz` (0..1), from Hann-windowed spectra of 2048-sample
// frames.
double energyShareAbove(const Buffer& b, double hz);

} // namespace content::audio
