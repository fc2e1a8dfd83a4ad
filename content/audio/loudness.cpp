/*
 * K-weights each channel, sums the squares of all channels into 100 ms steps, and builds the
 * overlapping 400 ms blocks and applies both gates only when `lufs` is asked. The meter therefore
 * holds one number per step. integratedLoudness feeds a buffer or a stereo pair through a meter.
 * setIntegratedLoudness repeats measure, gain and limit. energyShareAbove splits Hann-windowed FFT
 * power at one bin.
 */
#include "content/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace content::audio {

namespace {

constexpr std::size_t kStep = kRate / 10; // 100 ms
constexpr std::size_t kStepsPerBlock = 4; // 400 ms blocks

// The weighting's own gain at 997 Hz is taken out, so that frequency reads as unweighted.
double toLufs(double meanSquare) {
    // Built once, from a fresh Channel whose filters have no state yet.
    static const double calibration = [] {
        const LoudnessMeter::Channel k;
        return -20 * std::log10(k.shelf.gainAt(997) * k.rumble.gainAt(997));
    }();
    // The floor keeps log10 finite, so silence reads calibration minus 120 rather than minus
    // infinity.
    return calibration + 10 * std::log10(std::max(meanSquare, 1e-12));
}

} // namespace

LoudnessMeter::LoudnessMeter(int channels) : channels_(std::size_t(channels)) {}

void LoudnessMeter::add(const float* samples) {
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        // Channels are summed with equal weight, so a signal duplicated on both channels reads
        // about 3 dB above one channel alone.
        const double y = channels_[c].rumble.run(channels_[c].shelf.run(samples[c]));
        current_ += y * y;
    }
    ++frames_;
    if (++inStep_ == kStep) {
        steps_.push_back(current_);
        current_ = 0;
        inStep_ = 0;
    }
}

double LoudnessMeter::lufs() const {
    if (frames_ == 0) return -120.0;
    // No full block exists yet, so everything so far is averaged per frame, the partial step
    // included; 250 ms gives two steps plus 50 ms in current_.
    if (steps_.size() < kStepsPerBlock) {
        double sum = current_;
        for (double s : steps_)
            sum += s;
        return toLufs(sum / double(frames_));
    }
    std::vector<double> blocks;
    // Blocks slide by one step and so share three steps; ten complete steps give seven blocks, and
    // the unfinished step in current_ is left out.
    for (std::size_t i = 0; i + kStepsPerBlock <= steps_.size(); ++i) {
        double sum = 0;
        for (std::size_t k = 0; k < kStepsPerBlock; ++k)
            sum += steps_[i + k];
        blocks.push_back(sum / double(kStep * kStepsPerBlock));
    }
    const auto gatedMean = [&](double gateLufs) {
        double sum = 0;
        std::size_t n = 0;
        for (double b : blocks)
            if (toLufs(b) > gateLufs) sum += b, ++n;
        // If no block passes, the mean is 0, which toLufs reads as its floor.
        return n ? sum / double(n) : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    return toLufs(gatedMean(toLufs(absolute) - 10.0));
}

double integratedLoudness(const Buffer& mono) {
    LoudnessMeter m(1);
    for (const float& v : mono)
        m.add(&v);
    return m.lufs();
}

double integratedLoudness(const Buffer& left, const Buffer& right) {
    LoudnessMeter m(2);
    for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
        const float frame[2] = {left[i], right[i]};
        m.add(frame);
    }
    return m.lufs();
}

void setIntegratedLoudness(Buffer& b, double targetLufs, double peak) {
    // Limiting can lower the loudness a gain step reached, so the sound is measured again. The
    // first pass always applies its gain, later passes stop once within 0.05 LU, and there are at
    // most six passes.
    for (int pass = 0; pass < 6; ++pass) {
        const double error = targetLufs - integratedLoudness(b);
        if (pass > 0 && std::abs(error) < 0.05) break;
        const float g = float(std::pow(10.0, error / 20));
        for (float& v : b)
            v *= g;
        limitPeaks(b, peak);
    }
}

namespace {

// In-place radix-2 FFT of a power-of-two length.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Bit-reversal reorder: j steps through the bit-reversed values of i, and each pair is swapped
    // only once.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

} // namespace

double energyShareAbove(const Buffer& b, double hz) {
    constexpr std::size_t kFrame = 2048;
    // Computes floor(hz × 2048 / kRate), the first bin counted as above.
    const std::size_t cut = std::size_t(hz * kFrame / kRate);
    double above = 0, total = 0;
    std::vector<std::complex<double>> frame(kFrame);
    // Frames hop by half their length, and those running past the end are zero-padded.
    for (std::size_t at = 0; at < b.size(); at += kFrame / 2) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / kFrame);
            frame[i] = at + i < b.size() ? w * b[at + i] : 0.0;
        }
        fft(frame);
        // Bin 0 and bins from 1024 up are left out of both sums; an empty or silent buffer returns
        // 0.
        for (std::size_t k = 1; k < kFrame / 2; ++k) {
            const double e = std::norm(frame[k]);
            total += e;
            if (k >= cut) above += e;
        }
    }
    return total > 0 ? above / total : 0.0;
}

} // namespace content::audio
