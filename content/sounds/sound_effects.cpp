// Every sound event of the game, synthesised, and the sound script that names them.
//
// data/sounds/sounds.ini: section "main" holds the defaults; each plain sound is a section
// with "name" (its WAV file); an event is a section with "name0".."name7" naming variants,
// one of which plays at random. Object files name their take sounds ("ActivateSound")
// from the take_* and lamp_on sounds here.
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/dsp.h"
#include "content/audio/loudness.h"
#include "content/audio/voice.h"
#include "content/core/core.h"

namespace content {
namespace {

using namespace audio;

double midi(double n) {
    return 440.0 * std::pow(2.0, (n - 69) / 12);
}

Tone tone(double start, double dur, double f, Wave w, double amp, double decay = 0, double f1 = 0) {
    Tone t;
    t.start = start;
    t.duration = dur;
    t.f0 = f;
    t.f1 = f1;
    t.wave = w;
    t.amp = amp;
    t.decay = decay;
    return t;
}

Noise noise(double start, double dur, double low, double high, double amp, double decay,
            double sweep = 1) {
    Noise n;
    n.start = start;
    n.duration = dur;
    n.low = low;
    n.high = high;
    n.amp = amp;
    n.decay = decay;
    n.sweepTo = sweep;
    return n;
}

FmNote fm(double start, double dur, double f, double ratio, double index, double amp,
          double decay) {
    FmNote n;
    n.start = start;
    n.duration = dur;
    n.freq = f;
    n.ratio = ratio;
    n.index = index;
    n.amp = amp;
    n.decay = decay;
    n.indexDecay = decay * 0.5;
    return n;
}

// A quick arpeggio of plucked notes.
void arpeggio(Buffer& b, double start, std::initializer_list<double> notes, double step, double amp,
              double decay, double ratio = 1, double index = 1.5) {
    double t = start;
    for (double n : notes) {
        addFm(b, fm(t, decay * 5, midi(n), ratio, index, amp, decay));
        t += step;
    }
}

// A chord held with a soft brass-like FM voice.
void chord(Buffer& b, double start, double dur, std::initializer_list<double> notes, double amp) {
    for (double n : notes) {
        FmNote f = fm(start, dur, midi(n), 1, 2.2, amp, dur * 0.8);
        f.attack = 0.03;
        f.indexDecay = dur;
        addFm(b, f);
    }
}

// Effects are levelled by family, in integrated loudness (K-weighted, gated; see
// content/audio/loudness.h), so the game sounds even: every member of a family plays at one
// level, a click never drowns a greeting and no take sound is lost under the music. Alerts
// sit a little above the rest, interface clicks a little below; the set spans 4 LU.
enum class Family { Interface, Voice, Money, Door, Take, Work, Call, Fanfare, Alert };

double familyLufs(Family f) {
    switch (f) {
    case Family::Interface:
        return -20;
    case Family::Voice:
    case Family::Call:
    case Family::Fanfare:
        return -17;
    case Family::Money:
    case Family::Door:
    case Family::Take:
    case Family::Work:
        return -18;
    case Family::Alert:
        return -16;
    }
    return -18;
}

struct SoundDef {
    const char* name;
    Family family;
    std::function<Buffer(Rng&)> make;
};

// Vowels of an adult male voice (formants in Hz); the women's voices scale them up.
namespace vowel {
constexpr Vowel kE{530, 1840, 2480};  // "hel", "wel", "there"
constexpr Vowel kO{500, 900, 2400};   // "lo", which rounds off into
constexpr Vowel kU{380, 800, 2300};   //   an "oo"
constexpr Vowel kOo{440, 1020, 2240}; // "good"
constexpr Vowel kEi{480, 1900, 2500}; // "day", which closes into
constexpr Vowel kI{320, 2200, 2900};  //   an "ee" (so does "hi")
constexpr Vowel kA{750, 1200, 2500};  // "hi"
constexpr Vowel kEr{520, 1500, 2450}; // the end of "there"
constexpr Vowel kUh{640, 1190, 2390}; // "come"
constexpr Vowel kOr{570, 840, 2410};  // "mor"
constexpr Vowel kIh{390, 1990, 2550}; // "ning"
} // namespace vowel

// The guests' greetings: six voices, each with its own words and tune, so a lobby full of
// arrivals does not sound like one person repeating.
struct Greeting {
    const char* name;
    Voice voice;
    std::vector<Spoken> words;
};

// A syllable: the consonants before and after, the vowel's start and end, its length and
// its pitch at the start and at the end.
Spoken syllable(Consonant onset, Vowel from, Vowel to, Consonant coda, double duration, double p0,
                double p1, double stress = 1) {
    return {onset, from, to, coda, duration, p0, p1, stress};
}

const std::vector<Greeting>& greetings() {
    using C = Consonant;
    using namespace vowel;
    static const std::vector<Greeting> all = {
        // "Hel-lo": friendly, up on the first syllable and down on the second.
        {"hello_male_1",
         {0.97, 0.04, 1.0},
         {syllable(C::H, kE, kE, C::None, 0.16, 120, 132),
          syllable(C::L, kO, kU, C::None, 0.30, 138, 104)}},
        // "Good day": a deep, settled voice that falls.
        {"hello_male_2",
         {0.92, 0.03, 1.1},
         {syllable(C::G, kOo, kOo, C::D, 0.19, 112, 106),
          syllable(C::D, kEi, kI, C::None, 0.34, 116, 84, 1.1)}},
        // "Hi there": brisk, rising as a question.
        {"hello_male_3",
         {1.0, 0.06, 0.9},
         {syllable(C::H, kA, kI, C::None, 0.21, 128, 138),
          syllable(C::Th, kE, kEr, C::None, 0.27, 132, 170)}},
        // "Hel-lo!": bright and climbing.
        {"hello_female_1",
         {1.17, 0.08, 1.0},
         {syllable(C::H, kE, kE, C::None, 0.15, 225, 250),
          syllable(C::L, kO, kU, C::None, 0.28, 262, 340)}},
        // "Wel-come": warm, falling away.
        {"hello_female_2",
         {1.2, 0.1, 1.2},
         {syllable(C::W, kE, kE, C::L, 0.20, 265, 285),
          syllable(C::K, kUh, kUh, C::M, 0.30, 250, 190)}},
        // "Good mor-ning": sing-song, up and down.
        {"hello_female_3",
         {1.13, 0.07, 1.0},
         {syllable(C::G, kOo, kOo, C::D, 0.14, 212, 222, 0.8),
          syllable(C::M, kOr, kOr, C::None, 0.20, 255, 275),
          syllable(C::N, kIh, kIh, C::N, 0.24, 232, 188)}},
    };
    return all;
}

Buffer greeting(const char* name, Rng& rng) {
    for (const Greeting& g : greetings())
        if (std::string_view(g.name) == name) return speak(g.voice, g.words, rng);
    return {};
}

// Applause from `start` for `length` seconds: a dozen pairs of hands, each clapping at its
// own pace and pitch, swelling quickly and dying away.
void applause(Buffer& b, double start, double length, Rng& r) {
    for (int hands = 0; hands < 12; ++hands) {
        const double pitch = r.between(800, 2000), pace = r.between(0.16, 0.22);
        for (double t = start + r.between(0, 0.15); t < start + length;
             t += pace * r.between(0.9, 1.1)) {
            const double k = (t - start) / length;
            const double swell = k < 0.25 ? k / 0.25 : (1 - k) / 0.75;
            Noise clap = noise(t, 0.04, pitch * 0.45, pitch * 2.2, 0.5 * swell, 0.01);
            clap.attack = 0.001;
            clap.resonance = 2.5;
            addNoise(b, clap, r);
        }
    }
}

// Menus and the shop.
std::vector<SoundDef> interfaceSounds() {
    return {
        {"menu_over", Family::Interface,
         [](Rng&) {
             Buffer b;
             addTone(b, tone(0, 0.07, 1250, Wave::Sine, 0.6, 0.025, 1650));
             return b;
         }},
        {"menu_click", Family::Interface,
         [](Rng& r) {
             Buffer b;
             addTone(b, tone(0, 0.09, 820, Wave::Triangle, 0.6, 0.03, 520));
             addNoise(b, noise(0, 0.02, 2000, 9000, 0.3, 0.005), r);
             return b;
         }},
        {"game_menu_click", Family::Interface,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.05, 600, 3000, 0.5, 0.012), r);
             addTone(b, tone(0, 0.08, 980, Wave::Sine, 0.4, 0.02));
             return b;
         }},
        {"event_accepted", Family::Interface,
         [](Rng&) {
             Buffer b;
             addFm(b, fm(0, 0.25, midi(76), 2, 1.2, 0.5, 0.08));
             addFm(b, fm(0.07, 0.3, midi(81), 2, 1.2, 0.5, 0.1));
             return b;
         }},
        {"key_denied", Family::Interface,
         [](Rng&) {
             Buffer b;
             addTone(b, tone(0, 0.11, 196, Wave::Square, 0.5, 0.08));
             addTone(b, tone(0.13, 0.14, 185, Wave::Square, 0.5, 0.08));
             return b;
         }},
        {"shop_click", Family::Interface,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 1568, 0.35, 0.08);
             return b;
         }},
        {"shop_buy", Family::Money,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.04, 1500, 8000, 0.5, 0.01), r);
             addNoise(b, noise(0.06, 0.05, 1000, 6000, 0.4, 0.015), r);
             addBell(b, 0.1, 2093, 0.5, 0.25);
             addBell(b, 0.16, 2637, 0.4, 0.22);
             return b;
         }},
        {"object_appear", Family::Fanfare,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 10; ++i)
                 addBell(b, i * 0.045, midi(72 + i * 2 + (i % 3)), 0.18, 0.25);
             addNoise(b, noise(0, 0.8, 2500, 8000, 0.12, 0.3), r);
             return b;
         }},
    };
}

// The day's events: the door bell, money, the goal and the day's end.
std::vector<SoundDef> dayEventSounds() {
    return {
        {"door_main_bell", Family::Door,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 1568, 0.6, 0.35);
             return b;
         }},
        {"money_1", Family::Money,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 2349, 0.4, 0.12);
             addBell(b, 0.07, 3136, 0.4, 0.15);
             return b;
         }},
        {"money_2", Family::Money,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 2637, 0.4, 0.1);
             addBell(b, 0.05, 2093, 0.35, 0.1);
             addBell(b, 0.11, 3520, 0.4, 0.15);
             return b;
         }},
        {"money_3", Family::Money,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 2793, 0.45, 0.14);
             addBell(b, 0.09, 3729, 0.35, 0.16);
             return b;
         }},
        {"plus", Family::Money,
         [](Rng&) {
             Buffer b;
             arpeggio(b, 0, {84, 88, 91}, 0.055, 0.45, 0.06, 2, 1);
             return b;
         }},
        {"minus", Family::Alert,
         [](Rng&) {
             Buffer b;
             addTone(b, tone(0, 0.12, midi(70), Wave::Square, 0.35, 0.08));
             addTone(b, tone(0.11, 0.2, midi(65), Wave::Square, 0.35, 0.1, midi(63)));
             return b;
         }},
        {"broke", Family::Alert,
         [](Rng& r) {
             Buffer b;
             addTone(b, tone(0, 0.25, 120, Wave::Sine, 0.7, 0.08, 60));
             addNoise(b, noise(0, 0.5, 800, 9000, 0.6, 0.12), r);
             Tone boing = tone(0.12, 0.55, 330, Wave::Triangle, 0.35, 0.25, 180);
             boing.vibratoHz = 11;
             boing.vibratoDepth = 1.5;
             addTone(b, boing);
             return b;
         }},
        {"get_ready", Family::Fanfare,
         [](Rng&) {
             Buffer b;
             arpeggio(b, 0, {67, 72, 76}, 0.16, 0.4, 0.12, 1, 2.5);
             chord(b, 0.48, 0.5, {72, 76, 79, 84}, 0.18);
             return b;
         }},
        {"goal", Family::Fanfare,
         [](Rng& r) {
             Buffer b;
             arpeggio(b, 0, {72, 76, 79, 84}, 0.1, 0.4, 0.1, 1, 2.5);
             chord(b, 0.4, 1.0, {72, 76, 79, 84, 88}, 0.16);
             addNoise(b, noise(0.4, 0.8, 3000, 9000, 0.08, 0.3), r);
             return b;
         }},
        {"levelup", Family::Fanfare,
         [](Rng& r) {
             Buffer b;
             const double seq[][2] = {{67, 0.15}, {72, 0.15}, {76, 0.15},
                                      {79, 0.3},  {76, 0.15}, {79, 0.6}};
             double t = 0;
             for (const auto& n : seq) {
                 FmNote f = fm(t, n[1] * 1.6, midi(n[0] + 12), 1, 2.6, 0.4, n[1]);
                 f.attack = 0.01;
                 addFm(b, f);
                 t += n[1];
             }
             chord(b, 0.0, 0.9, {60, 64, 67}, 0.12);
             chord(b, 0.9, 1.6, {65, 69, 72}, 0.12);
             chord(b, 1.5, 1.8, {67, 71, 74, 79}, 0.13);
             for (int i = 0; i < 14; ++i)
                 addBell(b, 1.5 + i * 0.06, midi(84 + (i * 5) % 12), 0.1, 0.2);
             applause(b, 1.45, 1.45, r);
             return b;
         }},
        {"leveldefeat", Family::Fanfare,
         [](Rng&) {
             Buffer b;
             const double notes[] = {67, 66, 65, 64};
             for (int i = 0; i < 4; ++i) {
                 Tone t = tone(i * 0.38, i == 3 ? 1.0 : 0.36, midi(notes[i] - 12), Wave::Saw, 0.4,
                               i == 3 ? 0.5 : 0);
                 t.attack = 0.04;
                 if (i == 3) t.vibratoHz = 5.5, t.vibratoDepth = 0.5, t.f1 = midi(notes[i] - 12.5);
                 addTone(b, t);
             }
             return b;
         }},
        {"mirra_win", Family::Fanfare,
         [](Rng&) {
             Buffer b;
             arpeggio(b, 0, {72, 76, 79, 84, 79, 84, 88}, 0.09, 0.35, 0.12, 3, 1.2);
             chord(b, 0.6, 1.2, {72, 76, 79}, 0.12);
             for (int i = 0; i < 6; ++i)
                 addBell(b, 0.6 + i * 0.1, midi(96 - i * 2), 0.12, 0.2);
             return b;
         }},
        {"patience_off", Family::Alert,
         [](Rng&) {
             Buffer b;
             addTone(b, tone(0, 0.16, 440, Wave::Triangle, 0.5, 0.08, 392));
             return b;
         }},
    };
}

// Calls for service and their answers.
std::vector<SoundDef> serviceSounds() {
    return {
        // A desk telephone ringing: its clapper strikes two small bells some twenty times a
        // second, in the double ring of a call.
        {"call", Family::Call,
         [](Rng&) {
             Buffer b;
             for (double ring : {0.0, 0.55})
                 for (int i = 0; i < 9; ++i)
                     addBell(b, ring + i * 0.045, i % 2 ? 1180 : 940, 0.3, 0.12);
             return b;
         }},
        {"service_accepted", Family::Call,
         [](Rng&) {
             Buffer b;
             arpeggio(b, 0, {79, 83, 86}, 0.06, 0.35, 0.08, 2, 0.8);
             return b;
         }},
        {"action_phone2", Family::Call,
         [](Rng&) {
             Buffer b;
             for (int burst = 0; burst < 2; ++burst)
                 for (int i = 0; i < 8; ++i) {
                     addTone(b, tone(burst * 0.32 + i * 0.032, 0.028, 1300, Wave::Sine, 0.35));
                     addTone(b, tone(burst * 0.32 + i * 0.032, 0.028, 1700, Wave::Sine, 0.25));
                 }
             return b;
         }},
        {"action_repair", Family::Work,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 3; ++i) {
                 addNoise(b, noise(i * 0.2, 0.1, 1500, 7000, 0.5, 0.02), r);
                 addBell(b, i * 0.2, 1180 + i * 90, 0.25, 0.06);
             }
             return b;
         }},
    };
}

// Guests: greetings, keys, paying and doors.
std::vector<SoundDef> guestSounds() {
    return {
        {"hello_male_1", Family::Voice, [](Rng& r) { return greeting("hello_male_1", r); }},
        {"hello_male_2", Family::Voice, [](Rng& r) { return greeting("hello_male_2", r); }},
        {"hello_male_3", Family::Voice, [](Rng& r) { return greeting("hello_male_3", r); }},
        {"hello_female_1", Family::Voice, [](Rng& r) { return greeting("hello_female_1", r); }},
        {"hello_female_2", Family::Voice, [](Rng& r) { return greeting("hello_female_2", r); }},
        {"hello_female_3", Family::Voice, [](Rng& r) { return greeting("hello_female_3", r); }},
        {"key_set", Family::Take,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.06, 2500, 8000, 0.4, 0.02), r);
             addBell(b, 0.02, 3520, 0.2, 0.05);
             addBell(b, 0.08, 4186, 0.18, 0.05);
             return b;
         }},
        {"pickup_key", Family::Take,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 3; ++i)
                 addBell(b, i * 0.05, 3300 + i * 420, 0.18, 0.05);
             addNoise(b, noise(0, 0.15, 3000, 8000, 0.2, 0.05), r);
             return b;
         }},
        {"checkout", Family::Money,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.05, 1000, 7000, 0.4, 0.015), r);
             addBell(b, 0.06, 1760, 0.4, 0.22);
             addBell(b, 0.18, 2637, 0.3, 0.12);
             return b;
         }},
        {"pickup_money", Family::Money,
         [](Rng& r) {
             Buffer b;
             const double f[] = {2637, 3136, 2349, 3520, 2960};
             for (int i = 0; i < 5; ++i)
                 addBell(b, i * 0.045 + r.between(0, 0.01), f[i], 0.25, 0.08);
             return b;
         }},
        {"door_open", Family::Door,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.06, 800, 5000, 0.5, 0.015), r);
             Tone creak = tone(0.05, 0.45, 360, Wave::Saw, 0.12, 0, 520);
             creak.vibratoHz = 23;
             creak.vibratoDepth = 0.8;
             creak.attack = 0.06;
             addTone(b, creak);
             addNoise(b, noise(0.05, 0.4, 300, 1500, 0.15, 0.2), r);
             return b;
         }},
        {"door_close", Family::Door,
         [](Rng& r) {
             Buffer b;
             addTone(b, tone(0, 0.18, 95, Wave::Sine, 0.7, 0.05, 70));
             addNoise(b, noise(0, 0.12, 200, 2500, 0.5, 0.03), r);
             addNoise(b, noise(0.12, 0.04, 2000, 8000, 0.3, 0.01), r);
             return b;
         }},
    };
}

// The staff's work on the guests' wishes.
std::vector<SoundDef> actionSounds() {
    return {
        {"cleaning", Family::Work,
         // A vacuum cleaner: the motor's whine spinning up under the rush of air, and the
         // nozzle pushed and pulled over the carpet, brighter on each push.
         [](Rng& r) {
             Buffer b;
             Tone motor = tone(0, 0.95, 120, Wave::Saw, 0.14, 0, 210);
             motor.attack = 0.12;
             addTone(b, motor);
             Noise air = noise(0.03, 0.92, 400, 3600, 0.12, 0, 1.3);
             air.attack = 0.15;
             addNoise(b, air, r);
             for (int i = 0; i < 3; ++i) {
                 Noise stroke =
                     noise(0.16 + i * 0.25, 0.23, 700, 3000, 0.5, 0.09, i % 2 ? 0.7 : 1.4);
                 stroke.attack = 0.08;
                 addNoise(b, stroke, r);
             }
             return b;
         }},
        {"action_suit", Family::Work,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 3; ++i) {
                 Noise n = noise(i * 0.17, 0.15, 500, 4000, 0.35, 0.08, 1.4);
                 n.attack = 0.03;
                 addNoise(b, n, r);
             }
             return b;
         }},
        {"action_pillow", Family::Work,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 2; ++i) {
                 addNoise(b, noise(i * 0.22, 0.2, 80, 900, 0.8, 0.06), r);
                 addTone(b, tone(i * 0.22, 0.12, 110, Wave::Sine, 0.3, 0.04, 80));
             }
             return b;
         }},
        {"action_photo", Family::Work,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.03, 1500, 8000, 0.6, 0.008), r);
             addNoise(b, noise(0.05, 0.03, 1500, 9000, 0.5, 0.008), r);
             Tone whine = tone(0.1, 0.45, 1800, Wave::Sine, 0.12, 0, 4200);
             whine.attack = 0.2;
             addTone(b, whine);
             return b;
         }},
        {"action_gift", Family::Work,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 4; ++i)
                 addNoise(b, noise(i * 0.06, 0.06, 1500, 7000, 0.25, 0.03), r);
             arpeggio(b, 0.22, {84, 91}, 0.08, 0.3, 0.12, 3, 1);
             return b;
         }},
        {"action_flowers1", Family::Work,
         [](Rng&) {
             Buffer b;
             Tone t = tone(0, 0.6, 880, Wave::Triangle, 0.4, 0.3, 330);
             t.vibratoHz = 6;
             t.vibratoDepth = 0.4;
             addTone(b, t);
             return b;
         }},
        {"action_flowers2", Family::Work,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.9, 400, 3000, 0.25, 0), r);
             for (int i = 0; i < 14; ++i) {
                 const double f = r.between(600, 1400);
                 addTone(b, tone(r.between(0, 0.8), 0.05, f, Wave::Sine, 0.2, 0.015, f * 1.8));
             }
             return b;
         }},
    };
}

// Taking things from the objects.
std::vector<SoundDef> takeSounds() {
    return {
        {"take_coffee", Family::Take,
         // Coffee poured into a cup: the splashing stream, the ring of the cup rising as it
         // fills, a few bubbles, and the pot's clink on the rim.
         [](Rng& r) {
             Buffer b;
             Noise stream = noise(0, 0.55, 300, 3200, 0.1, 0);
             stream.attack = 0.05;
             addNoise(b, stream, r);
             Noise cup = noise(0, 0.55, 350, 900, 0.6, 0, 1.8);
             cup.attack = 0.05;
             cup.resonance = 12;
             addNoise(b, cup, r);
             for (int i = 0; i < 10; ++i) {
                 const double t = r.between(0.03, 0.5), f = r.between(500, 900) * (1 + t);
                 addTone(b, tone(t, 0.03, f, Wave::Sine, 0.2, 0.01, f * 1.5));
             }
             addBell(b, 0.6, 2800, 0.2, 0.06);
             return b;
         }},
        {"take_newspaper", Family::Take,
         // A newspaper picked up: the swish of the page, the crackle of paper under the
         // fingers and a soft fold.
         [](Rng& r) {
             Buffer b;
             Noise swish = noise(0, 0.3, 500, 4500, 0.25, 0.12, 1.4);
             swish.attack = 0.1;
             addNoise(b, swish, r);
             for (int i = 0; i < 26; ++i) {
                 const double d = r.between(0.005, 0.015);
                 addNoise(b, noise(r.between(0, 0.3), d, 1800, 7000, r.between(0.15, 0.5), d * 0.3),
                          r);
             }
             addNoise(b, noise(0.32, 0.06, 300, 2500, 0.4, 0.02), r);
             return b;
         }},
        {"take_phone", Family::Take,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.05, 500, 5000, 0.5, 0.015), r);
             addTone(b, tone(0.06, 0.25, 425, Wave::Sine, 0.15, 0.15));
             return b;
         }},
        {"take_food", Family::Take,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 2400, 0.3, 0.08);
             addBell(b, 0.08, 1900, 0.25, 0.08);
             return b;
         }},
        {"take_umbrella", Family::Take,
         // An umbrella opened: the canopy's rising whoosh, the catch clicking home and the
         // cloth snapping taut.
         [](Rng& r) {
             Buffer b;
             Noise whoosh = noise(0, 0.32, 250, 1400, 0.45, 0, 2.5);
             whoosh.attack = 0.22;
             whoosh.resonance = 1.5;
             addNoise(b, whoosh, r);
             addNoise(b, noise(0.3, 0.008, 2500, 6500, 0.5, 0.003), r);
             addNoise(b, noise(0.31, 0.08, 150, 2200, 0.6, 0.02), r);
             addTone(b, tone(0.31, 0.1, 170, Wave::Sine, 0.4, 0.03, 120));
             return b;
         }},
        {"take_suitcase", Family::Take,
         // A suitcase lifted: the handle's metal click, the case leaving the floor with a
         // thud, and a short roll of its wheels over the tiles.
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.01, 2000, 6000, 0.4, 0.003), r);
             addBell(b, 0, 2300, 0.08, 0.03);
             addTone(b, tone(0.04, 0.16, 130, Wave::Sine, 0.55, 0.05, 85));
             addNoise(b, noise(0.04, 0.1, 90, 900, 0.5, 0.03), r);
             for (int k = 0; k < 8; ++k)
                 addNoise(b, noise(0.16 + k * 0.04, 0.035, 120, 1200, 0.22 * (1 - k / 10.0), 0.012),
                          r);
             return b;
         }},
        {"take_item", Family::Take,
         [](Rng&) {
             Buffer b;
             addTone(b, tone(0, 0.09, 520, Wave::Sine, 0.5, 0.03, 900));
             return b;
         }},
        {"lamp_on", Family::Take,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.03, 1500, 9000, 0.5, 0.008), r);
             Tone hum = tone(0.03, 0.35, 120, Wave::Saw, 0.08, 0.15);
             addTone(b, hum);
             addBell(b, 0.05, 3950, 0.08, 0.1);
             return b;
         }},
    };
}

// Every effect, in the order the pack writes them.
const std::vector<SoundDef>& soundDefs() {
    static const std::vector<SoundDef> defs = [] {
        std::vector<SoundDef> all;
        for (auto group : {interfaceSounds, dayEventSounds, serviceSounds, guestSounds,
                           actionSounds, takeSounds}) {
            std::vector<SoundDef> some = group();
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return defs;
}

// Events that pick one of several sounds at random.
struct EventDef {
    const char* name;
    std::vector<const char*> variants;
};

const std::vector<EventDef>& eventDefs() {
    static const std::vector<EventDef> events = {
        {"money", {"money_1", "money_2", "money_3"}},
        {"hello_male", {"hello_male_1", "hello_male_2", "hello_male_3"}},
        {"hello_female", {"hello_female_1", "hello_female_2", "hello_female_3"}},
        {"greetings",
         {"hello_male_1", "hello_female_1", "hello_male_2", "hello_female_2", "hello_male_3",
          "hello_female_3"}},
    };
    return events;
}

constexpr const char* kScript = "data/sounds/sounds.ini";

void makeSounds(Pack& pack, int part, int parts) {
    const auto& defs = soundDefs();
    for (std::size_t i = part; i < defs.size(); i += parts) {
        Rng rng(std::string("sound/") + defs[i].name);
        Buffer b = defs[i].make(rng);
        removeDc(b);
        finish(b, 0.89);
        setIntegratedLoudness(b, familyLufs(defs[i].family), 0.89);
        pack.write(std::string("data/sounds/") + defs[i].name + ".wav", encodeWav(b));
    }
}

void makeSoundScript(Pack& pack) {
    pack.addIni(kScript, "main", "loop", "0");
    pack.addIni(kScript, "main", "once", "0");
    pack.addIni(kScript, "main", "pan", "1");
    pack.addIni(kScript, "main", "maxvolume", "0.8");
    // The files carry their levels, so every effect plays at the script's one volume.
    for (const SoundDef& d : soundDefs())
        pack.addIni(kScript, d.name, "name", std::string("data/sounds/") + d.name + ".wav");
    for (const EventDef& e : eventDefs())
        for (std::size_t i = 0; i < e.variants.size(); ++i)
            pack.addIni(kScript, e.name, "name" + std::to_string(i), e.variants[i]);
}

void soundsA(Pack& pack) {
    makeSounds(pack, 0, 2);
}
void soundsB(Pack& pack) {
    makeSounds(pack, 1, 2);
}

} // namespace
} // namespace content

HOTEL_CONTENT_STEP_COST("sounds/effects_a", content::soundsA, 2);
HOTEL_CONTENT_STEP_COST("sounds/effects_b", content::soundsB, 2);
HOTEL_CONTENT_STEP("sounds/script", content::makeSoundScript);
