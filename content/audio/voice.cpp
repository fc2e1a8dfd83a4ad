#include "content/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "content/audio/filters.h"

namespace content::audio {
namespace {

// How a consonant is made: where the tongue or lips put the formants (its locus), how much
// the voice buzzes through it, how much breath or hiss it has, and how long it lasts.
struct Traits {
    Vowel locus;
    bool ownVowel = false; // h is breath through the vowel that follows
    double voicing = 0, aspiration = 0, frication = 0;
    double length = 0;
    bool stop = false; // closure, then a burst of noise in the band below
    double burstLow = 0, burstHigh = 0;
};

Traits traitsOf(Consonant c) {
    switch (c) {
    case Consonant::None:
        return {};
    case Consonant::H:
        return {{}, true, 0, 0.55, 0, 0.075};
    case Consonant::W:
        return {{300, 700, 2300}, false, 0.55, 0, 0, 0.07};
    case Consonant::Y:
        return {{280, 2250, 2900}, false, 0.55, 0, 0, 0.06};
    case Consonant::L:
        return {{360, 1050, 2700}, false, 0.6, 0, 0, 0.06};
    case Consonant::M:
        return {{260, 1100, 2300}, false, 0.35, 0, 0, 0.07};
    case Consonant::N:
        return {{260, 1700, 2600}, false, 0.35, 0, 0, 0.065};
    case Consonant::D:
        return {{300, 1800, 2700}, false, 0.1, 0, 0, 0.055, true, 2500, 5500};
    case Consonant::G:
        return {{300, 2000, 2500}, false, 0.1, 0, 0, 0.06, true, 1500, 3200};
    case Consonant::K:
        return {{300, 2000, 2500}, false, 0, 0.4, 0, 0.075, true, 1500, 3500};
    case Consonant::B:
        return {{300, 900, 2300}, false, 0.1, 0, 0, 0.05, true, 400, 1500};
    case Consonant::Th:
        return {{350, 1500, 2600}, false, 0.35, 0, 0.25, 0.06};
    }
    return {};
}

Vowel mix(const Vowel& a, const Vowel& b, double k) {
    return {a.f1 + (b.f1 - a.f1) * k, a.f2 + (b.f2 - a.f2) * k, a.f3 + (b.f3 - a.f3) * k};
}

double smoothstep(double k) {
    k = std::clamp(k, 0.0, 1.0);
    return k * k * (3 - 2 * k);
}

// What the mouth does at one moment of a syllable.
struct Moment {
    Vowel formants;
    double voicing = 1, aspiration = 0, frication = 0;
    double burst = 0; // > 0 starts a stop's burst now, at this level
};

constexpr double kBurstAt = 0.55;    // a stop's burst, as a share of the consonant's length
constexpr double kTransition = 0.05; // seconds the formants take to reach the vowel

// The onset consonant at u (0..1 of its length).
Moment onsetAt(const Traits& c, const Spoken& s, double u) {
    Moment m;
    m.formants = c.ownVowel ? s.from : c.locus;
    m.voicing = c.voicing;
    m.aspiration = c.aspiration;
    m.frication = c.frication;
    if (c.ownVowel && u > 0.75) m.voicing = 0.3;
    if (c.stop && u >= kBurstAt) {
        // After the burst a voiced stop opens into the vowel, a voiceless one breathes first.
        m.voicing = c.aspiration > 0 ? 0 : 0.8;
        m.aspiration = c.aspiration;
    } else if (c.stop) {
        m.aspiration = 0;
    }
    return m;
}

// The vowel at time t after the onset, `length` long, gliding from its start to its end
// and leaning towards the consonants on either side near its edges.
Moment vowelAt(const Traits& onset, const Traits& coda, const Spoken& s, double t, double length) {
    Moment m;
    m.formants = mix(s.from, s.to, smoothstep(t / std::max(length, 1e-3)));
    if (onset.length > 0 && !onset.ownVowel)
        m.formants = mix(onset.locus, m.formants, smoothstep(t / kTransition));
    if (coda.length > 0)
        m.formants =
            mix(m.formants, coda.locus, smoothstep((t - (length - kTransition)) / kTransition));
    return m;
}

// The closing consonant at u (0..1 of its length).
Moment codaAt(const Traits& c, double u) {
    Moment m;
    m.formants = c.locus;
    m.voicing = c.stop ? (u < 0.7 ? c.voicing : 0) : c.voicing;
    if (c.stop && u >= 0.7) m.aspiration = 0.15;
    return m;
}

// Opening of the glottis over one pitch period (0..1): a smooth rise and a quicker fall,
// then closed.
double glottalPulse(double phase) {
    if (phase < 0.4) return smoothstep(phase / 0.4);
    if (phase < 0.6) return 0.5 + 0.5 * std::cos(M_PI * (phase - 0.4) / 0.2);
    return 0;
}

class Mouth {
public:
    static constexpr double kFlowGain = 40, kBreathGain = 0.35;

    Mouth(const Voice& v, Rng& rng) : voice_(v), rng_(rng), burstBand_(1000, 3000) {}

    // One sample: follows the moment's targets with a few milliseconds of lag, so nothing
    // clicks.
    float step(const Moment& target, double pitch, double stress) {
        constexpr double kFollow = 0.006; // per sample, about 4 ms
        voicing_ += (target.voicing - voicing_) * kFollow;
        aspiration_ += (target.aspiration - aspiration_) * kFollow;
        frication_ += (target.frication - frication_) * kFollow;
        formants_ = first_ ? target.formants : mix(formants_, target.formants, 0.004);
        first_ = false;
        stress_ += (stress - stress_) * kFollow;
        pitch_ = pitch_ > 0 ? pitch_ + (pitch - pitch_) * 0.002 : pitch; // glides between syllables

        phase_ += pitch_ * period_ / kRate;
        if (phase_ >= 1) {
            phase_ -= 1;
            period_ = 1 + 0.012 * (rng_.uniform() - 0.5); // a little jitter, as in a live voice
        }
        const double noise = rng_.uniform() * 2 - 1;
        // The flow's change, not the flow, excites the tract (and reaches the ear): it tilts
        // the spectrum less, so a low first formant does not boom over an open vowel.
        const double pulse = glottalPulse(phase_), flow = (pulse - lastPulse_) * kFlowGain;
        lastPulse_ = pulse;
        const double excitation =
            voicing_ * (flow + voice_.breath * noise) + aspiration_ * kBreathGain * noise;
        const double k = voice_.formantScale, bw = voice_.bandwidth;
        f1_.retune(Biquad::bandPass(formants_.f1 * k, formants_.f1 * k / (80 * bw)));
        f2_.retune(Biquad::bandPass(formants_.f2 * k, formants_.f2 * k / (110 * bw)));
        f3_.retune(Biquad::bandPass(formants_.f3 * k, formants_.f3 * k / (170 * bw)));
        // A low first formant carries less: a closed "ee" or a nasal is softer than an open "ah".
        const double openness = std::clamp(formants_.f1 / 700, 0.4, 1.2);
        double y =
            f1_.run(excitation) * openness + f2_.run(excitation) * 0.9 + f3_.run(excitation) * 0.6;
        y += frication_ * hiss_.run(noise);
        if (target.burst > 0) burstLeft_ = 0.012 * kRate, burstLevel_ = target.burst;
        if (burstLeft_ > 0) {
            y += burstLevel_ * (burstLeft_ / (0.012 * kRate)) * burstBand_.run(noise);
            --burstLeft_;
        }
        return float(speechBand_.run(y * stress_));
    }
    void burstBand(double low, double high) { burstBand_.tune(low, high); }

private:
    const Voice& voice_;
    Rng& rng_;
    Biquad f1_ = Biquad::bandPass(500, 6), f2_ = Biquad::bandPass(1500, 12),
           f3_ = Biquad::bandPass(2500, 14);
    BandFilter hiss_{3000, 7000};
    BandFilter burstBand_;
    BandFilter speechBand_{70, 7500}; // a voice carries nothing above this
    Vowel formants_;
    bool first_ = true;
    double voicing_ = 0, aspiration_ = 0, frication_ = 0, stress_ = 0;
    double phase_ = 0, period_ = 1, pitch_ = 0, lastPulse_ = 0;
    double burstLeft_ = 0, burstLevel_ = 0;
};

} // namespace

Buffer speak(const Voice& voice, const std::vector<Spoken>& syllables, Rng& rng) {
    Buffer out = silence(0.02);
    Mouth mouth(voice, rng);
    for (const Spoken& s : syllables) {
        const Traits onset = traitsOf(s.onset), coda = traitsOf(s.coda);
        const std::size_t n = std::size_t(s.duration * kRate);
        const double vowelLength = s.duration - onset.length - coda.length;
        bool burstDone = !onset.stop, codaBurstDone = !coda.stop;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            Moment m;
            if (t < onset.length) {
                const double u = t / onset.length;
                m = onsetAt(onset, s, u);
                if (!burstDone && u >= kBurstAt) {
                    m.burst = 0.35;
                    mouth.burstBand(onset.burstLow, onset.burstHigh);
                    burstDone = true;
                }
            } else if (t < onset.length + vowelLength) {
                m = vowelAt(onset, coda, s, t - onset.length, vowelLength);
            } else {
                const double u = (t - onset.length - vowelLength) / coda.length;
                m = codaAt(coda, u);
                if (!codaBurstDone && u >= 0.7) {
                    m.burst = 0.15;
                    mouth.burstBand(coda.burstLow, coda.burstHigh);
                    codaBurstDone = true;
                }
            }
            const double pitch = s.p0 * std::pow(s.p1 / s.p0, t / s.duration) *
                                 (1 + 0.006 * sine(5.2 * (double(out.size()) / kRate)));
            out.push_back(mouth.step(m, pitch, s.stress));
        }
    }
    // The voice dies away.
    Moment rest;
    rest.voicing = 0;
    for (int i = 0; i < int(0.06 * kRate); ++i)
        out.push_back(mouth.step(rest, 100, 0));
    return out;
}

} // namespace content::audio
