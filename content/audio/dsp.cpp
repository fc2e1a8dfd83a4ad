/*
 * Synthesises sound into float sample buffers at kRate and then post-processes and encodes them.
 * The add* functions each extend the buffer with grow() as needed and mix their samples into it,
 * so several voices can be layered into one Buffer by calling them in turn. All of them are built
 * on the table-driven sine(). After mixing, callers can remove DC, limit or peak-normalise with
 * finish(), measure loudness, and turn the result into a mono 16-bit WAV byte vector.
 */
#include "content/audio/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/audio/filters.h"

namespace content::audio {
namespace {

constexpr int kTable = 4096;

// One sine period in kTable steps plus a closing entry equal to the first, so sine() can read t[i
// + 1] for the last step without wrapping.
const std::array<float, kTable + 1>& table() {
    static const auto t = [] {
        std::array<float, kTable + 1> a{};
        for (int i = 0; i <= kTable; ++i)
            a[i] = float(std::sin(2 * M_PI * i / kTable));
        return a;
    }();
    return t;
}

// Seconds to a sample count, truncated, with negative times clamped to 0; for example 0.01 s gives
// 441 samples.
std::size_t index(double seconds) {
    return std::size_t(std::max(0.0, seconds) * kRate);
}

// Only ever lengthens and fills the new samples with zeros, so existing content is kept and the
// callers can add into it.
void grow(Buffer& out, std::size_t end) {
    if (out.size() < end) out.resize(end, 0.0f);
}

// Envelope at time t (seconds into the note).
double envelope(double t, double dur, double attack, double decay) {
    double e = attack > 0 && t < attack ? t / attack : 1.0;
    if (decay > 0) e *= std::exp(-std::max(0.0, t - attack) / decay);
    const double release = std::min(0.01, dur * 0.2);
    if (t > dur - release) e *= std::max(0.0, (dur - t) / release);
    return e;
}

} // namespace

float sine(double cycles) {
    const double p = (cycles - std::floor(cycles)) * kTable;
    const int i = int(p);
    const float f = float(p - i);
    const auto& t = table();
    return t[i] + (t[i + 1] - t[i]) * f;
}

float wave(Wave w, double cycles) {
    switch (w) {
    case Wave::Sine:
        return sine(cycles);
    // Rises linearly from -1 to 1 over the first half-cycle and falls back over the second.
    case Wave::Triangle: {
        const double p = cycles - std::floor(cycles);
        return float(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    }
    case Wave::Square: // soft square: first odd harmonics only
        return 0.8f *
               (sine(cycles) + sine(3 * cycles) / 3 + sine(5 * cycles) / 5 + sine(7 * cycles) / 7);
    case Wave::Saw:
        return 0.55f * (sine(cycles) - sine(2 * cycles) / 2 + sine(3 * cycles) / 3 -
                        sine(4 * cycles) / 4 + sine(5 * cycles) / 5 - sine(6 * cycles) / 6);
    }
    return 0;
}

void addTone(Buffer& out, const Tone& t) {
    const std::size_t s = index(t.start), n = index(t.duration);
    grow(out, s + n);
    double phase = 0;
    // glideStep is ratio^(1/n), so after n samples f has reached f1; for example, 440 to 880 Hz
    // over 8820 samples multiplies f by 2^(1/8820) per sample.
    const double ratio = t.f1 > 0 ? t.f1 / t.f0 : 1.0;
    const double glideStep = std::pow(ratio, 1.0 / std::max<double>(1, double(n)));
    // A per-sample factor of exp(-1/(kRate*decay)) makes the level follow exp(-t/decay).
    const double decayStep = t.decay > 0 ? std::exp(-1.0 / (kRate * t.decay)) : 1.0;
    // The release covers the last fifth of the note, capped at 441 samples.
    const std::size_t attack = index(t.attack), release = std::min<std::size_t>(n / 5, index(0.01));
    double f = t.f0, level = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double tt = double(i) / kRate;
        double fi = f;
        if (t.vibratoDepth > 0)
            fi *= std::pow(2.0,
                           t.vibratoDepth / 12 * sine(t.vibratoHz * tt) * std::min(1.0, tt / 0.15));
        f *= glideStep;
        phase += fi / kRate;
        double e = level;
        // The level holds at 1 during the attack and only starts decaying once the attack is over.
        if (i < attack)
            e *= double(i) / attack;
        else
            level *= decayStep;
        if (n - i < release) e *= double(n - i) / release;
        out[s + i] += float(t.amp * e) * wave(t.wave, phase);
    }
}

void addBell(Buffer& out, double start, double freq, double amp, double decay) {
    static const double kPartials[][2] = {
        {1.0, 1.0}, {2.76, 0.55}, {5.40, 0.32}, {8.93, 0.18}, {0.5, 0.25}};
    for (const auto& p : kPartials) {
        // A partial is skipped if its frequency would be above 12 kHz; for a 2000 Hz bell the 8.93
        // partial, at 17860 Hz, is dropped.
        if (freq * p[0] > 12000) continue; // above that a bell only hisses
        Tone t;
        t.start = start;
        t.f0 = freq * p[0];
        t.amp = amp * p[1];
        t.decay = decay / std::sqrt(p[0]);
        // After five time constants the level is below 1% (e^-5), so it is cut there, and never
        // after more than 4 s.
        t.duration = std::min(4.0, t.decay * 5);
        t.attack = 0.001;
        addTone(out, t);
    }
}

void addFm(Buffer& out, const FmNote& n) {
    const std::size_t s = index(n.start), len = index(n.duration);
    grow(out, s + len);
    double pc = 0, pm = 0;
    // Exponential decays advance by one multiplication per sample.
    const double decayStep = n.decay > 0 ? std::exp(-1.0 / (kRate * n.decay)) : 1.0;
    const double indexStep = n.indexDecay > 0 ? std::exp(-1.0 / (kRate * n.indexDecay)) : 1.0;
    const std::size_t attack = index(n.attack),
                      release = std::min<std::size_t>(len / 5, index(0.01));
    // The modulation index is converted from radians to cycles because sine() takes its phase in
    // cycles; dc and dm are carrier and modulator phase increments per sample.
    double level = 1.0, idx = n.index / (2 * M_PI);
    const double dc = n.freq / kRate, dm = n.freq * n.ratio / kRate;
    for (std::size_t i = 0; i < len; ++i) {
        double e = level;
        if (i < attack)
            e *= double(i) / attack;
        else
            level *= decayStep;
        if (len - i < release) e *= double(len - i) / release;
        pm += dm;
        pc += dc;
        // Phase modulation: the modulator's output offsets the carrier's phase, and the offset
        // shrinks as idx decays each sample.
        out[s + i] += float(n.amp * e) * sine(pc + idx * sine(pm));
        idx *= indexStep;
    }
}

void addNoise(Buffer& out, const Noise& n, Rng& rng) {
    const std::size_t s = index(n.start), len = index(n.duration);
    grow(out, s + len);
    BandFilter band(n.low, n.high);
    // The geometric mean of the corners, with the low corner raised to 20 Hz so an open low side
    // (0) still gives a centre above zero; 200 to 4000 Hz gives about 894 Hz.
    const double centre = std::sqrt(std::max(n.low, 20.0) * n.high);
    Biquad peak = Biquad::bandPass(centre, std::max(n.resonance, 0.1));
    // The peak passes a narrower band than the whole: its gain keeps the level comparable.
    const double peakGain = std::sqrt(std::max(n.resonance, 1.0));
    for (std::size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        // A sweep moves the band every 32 samples, often enough to be heard as a glide.
        if (n.sweepTo != 1.0 && i % 32 == 0) {
            // At the end of the sound the band has moved by exactly sweepTo.
            const double sweep = std::pow(n.sweepTo, t / n.duration);
            band.tune(n.low * sweep, n.high * sweep);
            if (n.resonance > 0) peak.retune(Biquad::bandPass(centre * sweep, n.resonance));
        }
        double x = band.run(rng.uniform() * 2 - 1);
        if (n.resonance > 0) x = peak.run(x) * peakGain;
        out[s + i] += float(n.amp * 2.5 * envelope(t, n.duration, n.attack, n.decay) * x);
    }
}

void addSyllable(Buffer& out, const Syllable& syl) {
    const std::size_t s = index(syl.start), len = index(syl.duration);
    grow(out, s + len);
    // Two resonators (biquad band-pass) on a soft glottal pulse train.
    struct Reso {
        double y1 = 0, y2 = 0;
        double run(double x, double f, double bw) {
            const double r = std::exp(-M_PI * bw / kRate);
            const double c = 2 * r * std::cos(2 * M_PI * f / kRate);
            const double y = (1 - r) * x + c * y1 - r * r * y2;
            y2 = y1;
            y1 = y;
            return y;
        }
    } r1, r2, r3;
    double phase = 0;
    for (std::size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate, k = t / syl.duration;
        // Smoothstep of the note's progress, so the formants ease out of the first vowel and into
        // the second.
        const double smooth = k * k * (3 - 2 * k);
        // The pitch glides exponentially from p0 to p1, with a 1% wobble at 5.5 Hz.
        const double p = syl.p0 * std::pow(syl.p1 / syl.p0, k) * (1 + 0.01 * sine(5.5 * t));
        phase += p / kRate;
        const double ph = phase - std::floor(phase);
        const double pulse =
            ph < 0.4 ? std::sin(M_PI * ph / 0.4) : 0.0; // open phase of the glottis
        const double f1 = syl.f1a + (syl.f1b - syl.f1a) * smooth;
        const double f2 = syl.f2a + (syl.f2b - syl.f2a) * smooth;
        const double y = r1.run(pulse, f1, 90) * 1.0 + r2.run(pulse, f2, 120) * 0.6 +
                         r3.run(pulse, 2800, 200) * 0.25;
        // 30 ms rise and 60 ms fall; a syllable shorter than 60 ms never reaches full level.
        double env = std::min(1.0, t / 0.03) * std::min(1.0, (syl.duration - t) / 0.06);
        out[s + i] += float(syl.amp * 6 * env * y);
    }
}

void finish(Buffer& b, double peak) {
    float m = 0;
    for (float v : b)
        m = std::max(m, std::abs(v));
    // Drop the inaudible end of long decays (below -60 dB of the peak).
    std::size_t end = b.size();
    // An all-zero buffer is never trimmed, because no sample is below 0; its gain then stays 1.
    while (end > 0 && std::abs(b[end - 1]) < m * 0.001f)
        --end;
    // 10 ms (441 samples) is kept after the last audible sample.
    b.resize(std::min(b.size(), end + kRate / 100));
    const float g = m > 0 ? float(peak / m) : 1.0f;
    // A fade-in of 64 samples and a fade-out of 50 ms, each limited to half the buffer so a short
    // sound is not faded away twice.
    const std::size_t fade = std::min<std::size_t>(b.size() / 2, 64);
    const std::size_t tail = std::min<std::size_t>(b.size() / 2, kRate / 20);
    for (std::size_t i = 0; i < b.size(); ++i) {
        float f = g;
        if (i < fade) f *= float(i) / float(fade);
        const std::size_t left = b.size() - 1 - i;
        if (left < tail) f *= float(left) / float(tail);
        b[i] *= f;
    }
}

void removeDc(Buffer& b) {
    if (b.empty()) return;
    // A one-pole DC blocker, y = x - x_prev + r*y_prev, with r about 0.99715 for a 20 Hz corner.
    const double r = std::exp(-2 * M_PI * 20.0 / kRate);
    double prevIn = 0, prevOut = 0;
    for (float& v : b) {
        const double y = v - prevIn + r * prevOut;
        prevIn = v;
        prevOut = y;
        v = float(y);
    }
    // The mean is measured after the high-pass, so only the offset the filter left is subtracted.
    const float mean = float(dcOffset(b));
    for (float& v : b)
        v -= mean;
}

double dcOffset(const Buffer& b) {
    double sum = 0;
    for (float v : b)
        sum += v;
    return b.empty() ? 0.0 : sum / double(b.size());
}

double loudnessDb(const Buffer& b) {
    if (b.empty()) return -120.0;
    // The window is 400 ms (17640 samples), or the whole buffer if it is shorter, and slides one
    // sample at a time by adding the new square and dropping the oldest.
    const std::size_t window = std::min(b.size(), index(0.4));
    double sum = 0;
    for (std::size_t i = 0; i < window; ++i)
        sum += double(b[i]) * b[i];
    double best = sum;
    for (std::size_t i = window; i < b.size(); ++i) {
        sum += double(b[i]) * b[i] - double(b[i - window]) * b[i - window];
        best = std::max(best, sum);
    }
    // 10*log10 of the mean square gives the RMS in dB; the 1e-12 floor clamps silence to -120 dB,
    // the same value an empty buffer returns.
    return 10 * std::log10(std::max(best / double(window), 1e-12));
}

void limitPeaks(Buffer& b, double peak) {
    std::vector<float> gain(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float a = std::abs(b[i]);
        gain[i] = a > peak ? float(peak / a) : 1.0f;
    }
    // The recovery coefficient per sample for a 5 ms time constant (220.5 samples), about 0.0045.
    const float k = float(1 - std::exp(-1.0 / (0.005 * kRate)));
    // The forward pass lets the gain recover only gradually after a peak, and the backward pass
    // does the same in reverse so it lowers the gain ahead of the peak. A sample at twice the peak
    // gets gain 0.5, and its neighbour about 0.502.
    for (std::size_t i = 1; i < gain.size(); ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1 - gain[i - 1]) * k);
    for (std::size_t i = gain.size(); i-- > 1;)
        gain[i - 1] = std::min(gain[i - 1], gain[i] + (1 - gain[i]) * k);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = std::clamp(b[i] * gain[i], float(-peak), float(peak));
}

Buffer silence(double seconds) {
    return Buffer(index(seconds), 0.0f);
}

std::vector<uint8_t> encodeWav(const Buffer& mono) {
    std::vector<uint8_t> b;
    // RIFF fields are little-endian, so the low byte is written first.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    const uint32_t data = uint32_t(mono.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after this field: 36 header bytes plus the sample data.
    u32(36 + data);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    // Format 1 (PCM), one channel; the byte rate is kRate*2 and the block align is 2, for 16-bit
    // mono.
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(data);
    for (float v : mono) {
        // Samples are clamped to [-1, 1] and scaled by 32767, so -1.0 becomes -32767 and never
        // -32768.
        const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        u16(uint16_t(int16_t(s)));
    }
    return b;
}

} // namespace content::audio
