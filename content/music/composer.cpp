#include "content/music/composer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/audio/dsp.h"
#include "content/audio/loudness.h"
#include "content/core/rng.h"

namespace content::music {
namespace {

using namespace audio;

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

struct Song {
    const Style& style;
    double beat; // seconds
    int bars;
    std::vector<int> chords;     // scale degree per bar
    std::vector<char> sectionOf; // section letter per bar

    // MIDI note of scale step `step` (0 = tonic, 7 = octave) above the key.
    int note(int step) const {
        const int* scale = style.minor ? kMinor : kMajor;
        const int oct = int(std::floor(step / 7.0));
        return style.key + 12 * oct + scale[((step % 7) + 7) % 7];
    }
    double barStart(int bar) const { return bar * 4 * beat; }
};

// One-bar rhythms of the melody: onsets and lengths in eighth notes.
struct Rhythm {
    std::vector<std::pair<int, int>> notes;
};
const std::vector<Rhythm>& rhythms() {
    static const std::vector<Rhythm> r = {
        {{{0, 2}, {2, 1}, {3, 1}, {4, 4}}},
        {{{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 2}}},
        {{{0, 3}, {3, 1}, {4, 3}, {7, 1}}},
        {{{0, 2}, {2, 2}, {4, 1}, {5, 1}, {6, 2}}},
        {{{1, 1}, {2, 1}, {3, 1}, {4, 4}}},
        {{{0, 4}, {4, 2}, {6, 2}}},
        {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}}},
        {{{0, 2}, {2, 1}}}, // a breath: the bar's second half rests
    };
    return r;
}
constexpr int kCadenceRhythm = 5;
constexpr int kBreathRhythm = 7;
constexpr int kFreeRhythms = 7; // the ones a phrase picks from at random

// A melody phrase of two bars: pitches as scale steps, chosen from chord tones on the
// strong beats and by steps in between.
struct Phrase {
    int rhythm[2];
    std::vector<int> steps;
};

// The chord tone (root, third or fifth of the bar's chord, in any of four octaves) nearest
// to `step` within the melody's range; a random nudge of one step breaks near ties.
int nearestChordTone(int chord, int step, Rng& rng) {
    int best = step, bestDist = 99;
    for (int octave = -1; octave <= 2; ++octave)
        for (int tone : {0, 2, 4}) {
            const int cand = chord + tone + 7 * octave;
            const int d = std::abs(cand - step) + (rng.chance(0.3) ? 1 : 0);
            if (d < bestDist && cand >= 2 && cand <= 13) best = cand, bestDist = d;
        }
    return best;
}

// A passing note: one step up or down, now and then two more.
int passingStep(int step, Rng& rng) {
    step += rng.chance(0.5) ? 1 : -1;
    if (rng.chance(0.2)) step += rng.chance(0.5) ? 2 : -2;
    return std::clamp(step, 2, 13);
}

Phrase makePhrase(const Song& s, int firstBar, Rng& rng, int startStep, bool cadence) {
    Phrase p;
    p.rhythm[0] = rng.range(0, kFreeRhythms - 1);
    p.rhythm[1] = cadence ? kCadenceRhythm : rng.range(0, kFreeRhythms - 1);
    if (s.style.breathe && !cadence) p.rhythm[1] = kBreathRhythm;
    int step = startStep;
    for (int bar = 0; bar < 2; ++bar) {
        const int chord = s.chords[firstBar + bar];
        const auto& notes = rhythms()[p.rhythm[bar]].notes;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const bool strong = notes[i].first % 4 == 0;
            step = strong ? nearestChordTone(chord, step, rng) : passingStep(step, rng);
            // A cadence ends on the chord's root.
            if (cadence && bar == 1 && i + 1 == notes.size())
                step = chord + 7 * ((step - chord + 3) / 7);
            p.steps.push_back(step);
        }
    }
    return p;
}

void renderPhrase(const Song& s, Buffer& lead, const Phrase& p, int firstBar, double amp,
                  double swing) {
    const double eighth = s.beat / 2;
    // A breathing lead plays its notes detached.
    const double articulation = s.style.breathe ? 0.6 : 1.0;
    std::size_t k = 0;
    for (int bar = 0; bar < 2; ++bar) {
        for (const auto& [on, len] : rhythms()[p.rhythm[bar]].notes) {
            double t = s.barStart(firstBar + bar) + on * eighth;
            if (on % 2) t += swing * eighth;
            const double accent = on % 4 == 0 ? 1.0 : 0.8;
            leadNote(lead, s.style.palette.lead, t, len * eighth * articulation,
                     s.note(p.steps[k++]), amp * accent);
        }
    }
}

void melody(const Song& s, Buffer& lead, double swing) {
    // Phrases are remembered per (section letter, phrase number) so repeated sections repeat
    // their tune; the last phrase of a section is a cadence.
    std::map<std::pair<char, int>, Phrase> memory;
    Rng rng(s.style.seed + "/melody");
    int step = 7;
    for (int bar = 0; bar + 1 < s.bars; bar += 2) {
        const char section = s.sectionOf[bar];
        const int phraseNo = (bar % 8) / 2;
        if (section == 'E') continue; // the ending holds chords only
        if (s.style.breathe && section == 'B' && phraseNo % 2 == 1) continue;
        const auto key = std::make_pair(section, phraseNo);
        auto it = memory.find(key);
        if (it == memory.end()) {
            Phrase p = makePhrase(s, bar, rng, step, phraseNo == 3);
            // The third phrase repeats the first one's motif, moved along with the harmony.
            if (phraseNo == 2 && memory.count({section, 0})) {
                const Phrase& first = memory.at({section, 0});
                const int shift = s.chords[bar] - s.chords[bar - 4];
                const std::size_t n0 = rhythms()[first.rhythm[0]].notes.size();
                const std::size_t ownFirstBar = rhythms()[p.rhythm[0]].notes.size();
                Phrase again;
                again.rhythm[0] = first.rhythm[0];
                again.rhythm[1] = p.rhythm[1];
                again.steps.assign(first.steps.begin(), first.steps.begin() + long(n0));
                for (int& st : again.steps)
                    st = std::clamp(st + shift, 2, 13);
                again.steps.insert(again.steps.end(), p.steps.begin() + long(ownFirstBar),
                                   p.steps.end());
                p = again;
            }
            it = memory.emplace(key, p).first;
        }
        renderPhrase(s, lead, it->second, bar, 0.32, swing);
        step = it->second.steps.back();
    }
}

void bass(const Song& s, Buffer& out, Groove groove) {
    for (int bar = 0; bar < s.bars; ++bar) {
        const int root = s.note(s.chords[bar]) - 24;
        const int fifth = s.note(s.chords[bar] + 4) - 24;
        const int next = s.note(s.chords[(bar + 1) % s.bars]) - 24;
        std::vector<std::pair<double, int>> hits; // beat, note
        switch (groove) {
        case Groove::Gentle:
            hits = {{0, root}, {2, fifth}, {3.5, root + 12}};
            break;
        case Groove::Bouncy:
            hits = {{0, root}, {1, root + 12}, {1.5, fifth},
                    {2, root}, {3, fifth},     {3.5, next + 1}};
            break;
        case Groove::Swing:
            hits = {{0, root}, {1, s.note(s.chords[bar] + 2) - 24}, {2, fifth}, {3, next - 1}};
            break;
        case Groove::March:
            hits = {{0, root}, {1, fifth}, {2, root}, {3, fifth}};
            break;
        }
        if (s.sectionOf[bar] == 'E') hits = {{0, root}};
        for (const auto& [b, n] : hits) {
            bassNote(out, s.style.palette.bass, s.barStart(bar) + b * s.beat,
                     s.sectionOf[bar] == 'E' ? 4 * s.beat : s.beat * 0.95, n, 0.42);
        }
    }
}

void pads(const Song& s, Buffer& out) {
    for (int bar = 0; bar < s.bars; ++bar) {
        const int d = s.chords[bar];
        for (int tone : {0, 2, 4}) {
            int n = s.note(d + tone);
            while (n < s.style.key - 3)
                n += 12;
            while (n > s.style.key + 9)
                n -= 12;
            if (s.style.palette.pad != Pad::Strum) {
                padNote(out, s.style.palette.pad, s.barStart(bar), 4 * s.beat + 0.3, n, tone);
                continue;
            }
            // Strummed: down on the beats, a lighter up-strum between.
            for (double beat : {0.0, 1.5, 2.0, 3.0})
                padNote(out, Pad::Strum, s.barStart(bar) + beat * s.beat, 0, n, tone / 2);
        }
    }
}

void arpeggios(const Song& s, Buffer& out, double swing) {
    const double eighth = s.beat / 2;
    static const int kPattern[8] = {0, 2, 4, 7, 4, 2, 4, 7};
    for (int bar = 0; bar < s.bars; ++bar) {
        if (s.sectionOf[bar] == 'E') continue;
        if (s.sectionOf[bar] == 'A' && (bar / 8) == 0) continue; // the first section leaves room
        for (int i = 0; i < 8; ++i) {
            arpNote(out, s.style.palette.arp,
                    s.barStart(bar) + i * eighth + (i % 2 ? swing * eighth : 0),
                    s.note(s.chords[bar] + kPattern[i]) + 12, i % 2 ? 0.06 : 0.085);
        }
    }
}

// Kicks and snares of one bar starting at `b0` in the groove's pattern; a light bar is
// softer (or, gently, has no snare).
void grooveBar(const Kit& kit, Groove groove, double b0, double beat, bool light) {
    switch (groove) {
    case Groove::Gentle:
        kit.kick(b0, 0.55);
        kit.kick(b0 + 2.5 * beat, 0.35);
        if (!light) kit.snare(b0 + 1 * beat, 0.12), kit.snare(b0 + 3 * beat, 0.16);
        break;
    case Groove::Bouncy:
        kit.kick(b0, 0.6);
        kit.kick(b0 + 2 * beat, 0.5);
        kit.kick(b0 + 3.5 * beat, 0.3);
        kit.snare(b0 + beat, light ? 0.1 : 0.2);
        kit.snare(b0 + 3 * beat, light ? 0.1 : 0.2);
        break;
    case Groove::Swing:
        kit.kick(b0, 0.5);
        kit.kick(b0 + 2 * beat, 0.4);
        kit.snare(b0 + beat, 0.12);
        kit.snare(b0 + 3 * beat, 0.14);
        break;
    case Groove::March:
        for (int q = 0; q < 4; ++q)
            kit.kick(b0 + q * beat, q % 2 ? 0.3 : 0.55);
        kit.snare(b0 + beat, 0.15);
        kit.snare(b0 + 3 * beat, 0.15);
        kit.snare(b0 + 3.5 * beat, 0.08);
        break;
    }
}

void drums(const Song& s, Buffer& out, Groove groove, double swing) {
    Rng rng(s.style.seed + "/drums");
    const Kit kit{out, rng, s.style.palette.percussion};
    const double eighth = s.beat / 2;
    for (int bar = 0; bar < s.bars; ++bar) {
        const double b0 = s.barStart(bar);
        if (s.sectionOf[bar] == 'E') {
            kit.kick(b0, 0.5);
            continue;
        }
        const bool light = bar < 8; // the first section starts softly
        for (int i = 0; i < 8; ++i) {
            const double t = b0 + i * eighth + (i % 2 ? swing * eighth : 0);
            kit.hat(t, (i % 2 ? 0.05 : 0.08) * (light ? 0.7 : 1.0));
        }
        grooveBar(kit, groove, b0, s.beat, light);
    }
}

// Folds everything past `length` samples back to the start (the loop's seam), or cuts it.
void fold(Buffer& b, std::size_t length, bool loop) {
    b.resize(std::max(b.size(), length), 0.0f);
    if (loop)
        for (std::size_t i = length; i < b.size(); ++i)
            b[i % length] += b[i];
    b.resize(length);
}

// A small Schroeder reverb, fed one sample at a time so its output never needs a buffer
// of its own. For a loop, `prime` runs the input round once first so the seam hears the
// tail.
class Reverb {
public:
    explicit Reverb(double seconds) {
        static const double kCombs[4] = {0.0297, 0.0371, 0.0411, 0.0437};
        for (int c = 0; c < 4; ++c)
            combs_[c].line.assign(std::size_t(kCombs[c] * seconds * kRate), 0.0f);
    }
    void prime(const Buffer& in) {
        for (float x : in)
            next(x);
    }
    float next(float x) {
        float out = 0;
        for (Comb& c : combs_) {
            const float y = c.line[c.pos];
            c.lp = 0.6f * y + 0.4f * c.lp; // damping
            c.line[c.pos] = x + 0.8f * c.lp;
            c.pos = (c.pos + 1) % c.line.size();
            out += y * 0.25f;
        }
        return out;
    }

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float lp = 0;
    };
    Comb combs_[4];
};

// Passes samples up to 0.7 unchanged and bends louder ones smoothly towards 0.95.
float softLimit(float x) {
    const float a = std::abs(x);
    if (a <= 0.7f) return x;
    return std::copysign(0.7f + 0.25f * std::tanh((a - 0.7f) / 0.25f), x);
}

// One part of the arrangement, rendered alone.
using Part = void (*)(const Song&, Buffer&, double swing);

void leadPart(const Song& s, Buffer& b, double swing) {
    melody(s, b, swing);
}
void bassPart(const Song& s, Buffer& b, double) {
    bass(s, b, s.style.groove);
}
void padPart(const Song& s, Buffer& b, double) {
    pads(s, b);
}
void drumPart(const Song& s, Buffer& b, double swing) {
    drums(s, b, s.style.groove, swing);
}

// A part rendered to exactly `length` samples: tails folded or cut, the ending faded.
// Room for the tails is reserved up front, so the buffer never moves while it grows.
Buffer renderPart(const Song& s, Part part, double swing, std::size_t length) {
    Buffer b;
    b.reserve(length + 6 * std::size_t(kRate));
    part(s, b, swing);
    fold(b, length, s.style.loop);
    if (!s.style.loop) {
        // Fade out the last second.
        const std::size_t fade = std::min<std::size_t>(length, kRate);
        for (std::size_t i = 0; i < fade; ++i)
            b[length - 1 - i] *= float(i) / fade;
    }
    return b;
}

// Adds `gain` times a part to `mix`.
void addScaled(Buffer& mix, const Buffer& part, float gain) {
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += part[i] * gain;
}

} // namespace

Stereo compose(const Style& style) {
    Song s{style, 60.0 / style.bpm, 0, {}, {}};
    for (char section : style.form) {
        for (int i = 0; i < 8; ++i) {
            const int* prog = section == 'B' ? style.progressionB : style.progressionA;
            s.chords.push_back(section == 'E' ? 0 : prog[i]);
            s.sectionOf.push_back(section);
            if (section == 'E' && i == 1) break; // a two-bar ending
        }
    }
    s.bars = int(s.chords.size());
    const double swing = style.groove == Groove::Swing ? 0.33 : 0.0;
    const std::size_t length = std::size_t(std::llround(s.bars * 4 * s.beat * kRate));

    // The parts are rendered one at a time and mixed into the two channels and the reverb
    // send as they come, so that no more than four track-long buffers live at once. The
    // sums keep the order of one mixing expression per sample (lead, arpeggio, pad, bass,
    // drums, then the reverb into each channel; lead, pad, arpeggio into the send), so
    // every sample comes out bit for bit the same as with all parts held together; the
    // arpeggio is rendered twice to keep that order in the send.
    Stereo out;
    out.left.assign(length, 0.0f);
    out.right.assign(length, 0.0f);
    Buffer send(length, 0.0f);
    {
        const Buffer lead = renderPart(s, leadPart, swing, length);
        addScaled(out.left, lead, 0.62f);
        addScaled(out.right, lead, 0.45f);
        addScaled(send, lead, 0.6f);
    }
    {
        const Buffer arp = renderPart(s, arpeggios, swing, length);
        addScaled(out.left, arp, 0.35f);
        addScaled(out.right, arp, 0.6f);
    }
    {
        const Buffer pad = renderPart(s, padPart, swing, length);
        addScaled(out.left, pad, 0.5f);
        addScaled(out.right, pad, 0.5f);
        addScaled(send, pad, 1.0f);
    }
    addScaled(send, renderPart(s, arpeggios, swing, length), 0.8f);
    for (Part part : {bassPart, drumPart}) {
        const Buffer b = renderPart(s, part, swing, length);
        addScaled(out.left, b, 0.5f);
        addScaled(out.right, b, 0.5f);
    }
    // The reverb, a little longer on the right.
    for (auto [channel, seconds] : {std::pair{&out.left, 1.0}, std::pair{&out.right, 1.13}}) {
        Reverb wet(seconds);
        if (style.loop) wet.prime(send);
        for (std::size_t i = 0; i < length; ++i)
            (*channel)[i] += wet.next(send[i]) * 0.35f;
    }
    send = Buffer();
    // Levelled to the tracks' common loudness: a gain, and a soft knee that rounds off the
    // few peaks the gain pushes past 0.7. The rounding takes a little level away, so the
    // gain is corrected once more.
    for (int pass = 0; pass < 2; ++pass) {
        const double error = kMusicLufs - integratedLoudness(out.left, out.right);
        const float g = float(std::pow(10.0, error / 20));
        for (Buffer* channel : {&out.left, &out.right})
            for (float& v : *channel)
                v = softLimit(v * g);
    }
    return out;
}

} // namespace content::music
