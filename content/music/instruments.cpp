#include "content/music/instruments.h"

#include <algorithm>
#include <cmath>

namespace content::music {

using namespace audio;

double hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

namespace {

FmNote fmNote(double t, double dur, double freq, double ratio, double index, double indexDecay,
              double amp, double decay, double attack = 0.004) {
    FmNote n;
    n.start = t, n.duration = dur, n.freq = freq, n.ratio = ratio, n.index = index;
    n.indexDecay = indexDecay, n.amp = amp, n.decay = decay, n.attack = attack;
    return n;
}

Tone held(double t, double dur, double freq, Wave w, double amp, double attack) {
    Tone tn;
    tn.start = t, tn.duration = dur, tn.f0 = freq, tn.wave = w, tn.amp = amp, tn.attack = attack;
    return tn;
}

// Two voices a few cents apart: the slow beating between them is what makes a section of
// strings or an accordion's reeds sound wide and alive.
void chorus(Buffer& b, Tone tn, double cents) {
    const double f = tn.f0;
    tn.f0 = f * std::pow(2.0, cents / 1200);
    addTone(b, tn);
    tn.f0 = f * std::pow(2.0, -cents / 1200);
    addTone(b, tn);
}

} // namespace

void leadNote(Buffer& b, Lead lead, double t, double dur, int midi, double amp) {
    switch (lead) {
    case Lead::Marimba:
        addFm(b, fmNote(t, std::max(dur, 0.5), hz(midi), 4, 1.8, 0.03, amp, 0.22));
        break;
    case Lead::Piano:
        addFm(b, fmNote(t, dur + 0.4, hz(midi), 1, 1.6, 0.4, amp, 0.6));
        addFm(b, fmNote(t, dur + 0.4, hz(midi), 14, 0.6, 0.05, amp * 0.2, 0.15));
        break;
    case Lead::Harpsichord: // bright, quickly fading plucks with a metallic edge
        addFm(b, fmNote(t, dur + 0.3, hz(midi), 1, 3.5, 0.12, amp * 0.8, 0.45, 0.002));
        addFm(b, fmNote(t, dur + 0.3, hz(midi + 12), 3, 1.2, 0.05, amp * 0.25, 0.2, 0.002));
        break;
    case Lead::Flute:
    case Lead::Clarinet: { // a breathy triangle, or the clarinet's hollow odd harmonics
        const bool flute = lead == Lead::Flute;
        Tone tn = held(t, dur * 0.95 + 0.05, hz(midi), flute ? Wave::Triangle : Wave::Square,
                       amp * (flute ? 0.8 : 0.55), 0.03);
        tn.decay = 1.2;
        tn.vibratoHz = 5.2, tn.vibratoDepth = dur > 0.3 ? 0.25 : 0;
        addTone(b, tn);
        break;
    }
    }
}

void bassNote(Buffer& b, Bass bass, double t, double dur, int midi, double amp) {
    switch (bass) {
    case Bass::Round:
        addFm(b, fmNote(t, dur, hz(midi), 1, 1.2, 0.08, amp, 0.5, 0.006));
        break;
    case Bass::Upright: // a plucked string: a thump of overtones that dies into a round tone
        addFm(b, fmNote(t, dur, hz(midi), 1, 2.4, 0.04, amp * 1.1, 0.35, 0.003));
        break;
    case Bass::Tuba: // brass: the tone brightens as the breath pushes, then settles
        addFm(b, fmNote(t, dur, hz(midi), 1, 2.0, 0.25, amp * 0.9, 0.8, 0.03));
        break;
    }
}

void padNote(Buffer& b, Pad pad, double t, double dur, int midi, int order) {
    switch (pad) {
    case Pad::Soft:
        addFm(b, fmNote(t, dur, hz(midi), 2, 0.5, 2, 0.09, 3, 0.25));
        break;
    case Pad::Strings: {
        Tone tn = held(t, dur, hz(midi), Wave::Saw, 0.05, 0.35);
        tn.vibratoHz = 5, tn.vibratoDepth = 0.08;
        chorus(b, tn, 6);
        break;
    }
    case Pad::Accordion: {
        Tone tn = held(t, dur, hz(midi), Wave::Square, 0.035, 0.06);
        chorus(b, tn, 8);
        break;
    }
    case Pad::Strum: // a ukulele: nylon plucks a few milliseconds apart
        addFm(b, fmNote(t + order * 0.018, 0.6, hz(midi + 12), 1, 1.4, 0.06, 0.1, 0.25, 0.002));
        break;
    }
}

void arpNote(Buffer& b, Arp arp, double t, int midi, double amp) {
    switch (arp) {
    case Arp::Bells:
        addFm(b, fmNote(t, 0.35, hz(midi), 3, 1.0, 0.04, amp, 0.09));
        break;
    case Arp::SteelPan: // a steel drum: a bright strike that blooms into a hollow tone
        addFm(b, fmNote(t, 0.45, hz(midi), 2, 2.2, 0.03, amp * 1.1, 0.16, 0.002));
        addFm(b, fmNote(t, 0.45, hz(midi) * 1.5, 1, 0.3, 0.1, amp * 0.25, 0.12, 0.002));
        break;
    case Arp::Harp:
        addFm(b, fmNote(t, 0.8, hz(midi), 1, 1.1, 0.05, amp * 1.1, 0.35, 0.002));
        break;
    case Arp::Pizzicato: // plucked strings, an octave lower and short
        addFm(b, fmNote(t, 0.25, hz(midi - 12), 1, 1.8, 0.02, amp * 1.3, 0.08, 0.002));
        break;
    }
}

void Kit::kick(double t, double a) const {
    Tone k;
    k.start = t, k.attack = 0.001;
    switch (kind) {
    case Percussion::Pop:
    case Percussion::Brushes:
        k.duration = 0.22, k.f0 = 130, k.f1 = 45, k.decay = 0.08;
        k.amp = kind == Percussion::Brushes ? a * 0.7 : a;
        break;
    case Percussion::Hands: // a low conga
        k.duration = 0.18, k.f0 = 190, k.f1 = 150, k.decay = 0.06, k.amp = a * 0.6;
        break;
    case Percussion::Orchestra: // a timpani stroke
        k.duration = 0.9, k.f0 = 98, k.f1 = 92, k.decay = 0.35, k.amp = a * 0.6;
        addNoise(out, Noise{t, 0.05, 60, 400, a * 0.3, 0.002, 0.015}, rng);
        break;
    }
    addTone(out, k);
}

void Kit::snare(double t, double a) const {
    switch (kind) {
    case Percussion::Pop: {
        addNoise(out, Noise{t, 0.18, 900, 7000, a, 0.002, 0.05}, rng);
        Tone body;
        body.start = t, body.duration = 0.08, body.f0 = 220, body.f1 = 160, body.amp = a * 0.4,
        body.decay = 0.03;
        addTone(out, body);
        break;
    }
    case Percussion::Hands: { // a bongo slap
        Tone slap;
        slap.start = t, slap.duration = 0.12, slap.f0 = 420, slap.f1 = 370, slap.amp = a * 1.6,
        slap.decay = 0.035, slap.attack = 0.001;
        addTone(out, slap);
        addNoise(out, Noise{t, 0.03, 1200, 4000, a * 0.5, 0.001, 0.008}, rng);
        break;
    }
    case Percussion::Brushes: // a brush swept across the snare
        addNoise(out, Noise{t, 0.25, 1500, 6000, a * 0.8, 0.02, 0.09}, rng);
        break;
    case Percussion::Orchestra: // a triangle
        addFm(out, fmNote(t, 0.8, 2800, 1.41, 0.4, 0.3, a * 0.35, 0.4, 0.001));
        break;
    }
}

void Kit::hat(double t, double a) const {
    switch (kind) {
    case Percussion::Pop:
        addNoise(out, Noise{t, 0.05, 6000, 15000, a, 0.002, 0.015}, rng);
        break;
    case Percussion::Hands: // a shaker
        addNoise(out, Noise{t, 0.07, 3500, 9000, a * 1.1, 0.02, 0.02}, rng);
        break;
    case Percussion::Brushes: // the brush's light tap
        addNoise(out, Noise{t, 0.05, 2000, 7000, a * 0.6, 0.002, 0.02}, rng);
        break;
    case Percussion::Orchestra: // no cymbals in the orchestra: a quiet pizzicato tick instead
        break;
    }
}

} // namespace content::music
