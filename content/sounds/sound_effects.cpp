// Every sound event of the game, synthesised, and the sound script that names them.
//
// data/sounds/sounds.ini: section "main" holds the defaults; each plain sound is a section
// with "name" (its WAV file); an event is a section with "name0".."name7" naming variants,
// one of which plays at random. Object files name their take sounds ("ActivateSound")
// from the take_* and lamp_on sounds here.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/audio/dsp.h"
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

// Effects are levelled by group, so the game sounds even: a click never drowns a greeting
// and no take sound is lost under the music. Alerts sit a little above the rest, interface
// clicks a little below; the whole set spans 4 dB.
enum class Group { Interface, Voice, Service, Reward, Alert };

double groupLoudnessDb(Group g) {
    switch (g) {
    case Group::Interface:
        return -18;
    case Group::Voice:
        return -16;
    case Group::Service:
        return -16;
    case Group::Reward:
        return -15;
    case Group::Alert:
        return -14;
    }
    return -16;
}

struct SoundDef {
    const char* name;
    Group group;
    std::function<Buffer(Rng&)> make;
};

// Voice greetings: a two-syllable "hel-lo" with a rising or falling tune.
Buffer greeting(double pitch, double lift, double formantShift) {
    Buffer b;
    Syllable a;
    a.start = 0.02;
    a.duration = 0.16;
    a.p0 = pitch;
    a.p1 = pitch * (1 + lift * 0.3);
    a.f1a = 480 * formantShift, a.f2a = 1900 * formantShift; // "e"
    a.f1b = 420 * formantShift, a.f2b = 1600 * formantShift;
    addSyllable(b, a);
    Syllable o = a;
    o.start = 0.17;
    o.duration = 0.26;
    o.p0 = pitch * (1 + lift * 0.4);
    o.p1 = pitch * (1 + lift * 0.9);
    o.f1a = 520 * formantShift, o.f2a = 1000 * formantShift; // "o"
    o.f1b = 400 * formantShift, o.f2b = 800 * formantShift;
    addSyllable(b, o);
    return b;
}

// Menus and the shop.
std::vector<SoundDef> interfaceSounds() {
    return {
        {"menu_over", Group::Interface,
         [](Rng&) {
             Buffer b;
             addTone(b, tone(0, 0.07, 1250, Wave::Sine, 0.6, 0.025, 1650));
             return b;
         }},
        {"menu_click", Group::Interface,
         [](Rng& r) {
             Buffer b;
             addTone(b, tone(0, 0.09, 820, Wave::Triangle, 0.6, 0.03, 520));
             addNoise(b, noise(0, 0.02, 2000, 9000, 0.3, 0.005), r);
             return b;
         }},
        {"game_menu_click", Group::Interface,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.05, 600, 3000, 0.5, 0.012), r);
             addTone(b, tone(0, 0.08, 980, Wave::Sine, 0.4, 0.02));
             return b;
         }},
        {"event_accepted", Group::Interface,
         [](Rng&) {
             Buffer b;
             addFm(b, fm(0, 0.25, midi(76), 2, 1.2, 0.5, 0.08));
             addFm(b, fm(0.07, 0.3, midi(81), 2, 1.2, 0.5, 0.1));
             return b;
         }},
        {"key_denied", Group::Interface,
         [](Rng&) {
             Buffer b;
             addTone(b, tone(0, 0.11, 196, Wave::Square, 0.5, 0.08));
             addTone(b, tone(0.13, 0.14, 185, Wave::Square, 0.5, 0.08));
             return b;
         }},
        {"shop_click", Group::Interface,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 1568, 0.35, 0.08);
             return b;
         }},
        {"shop_buy", Group::Reward,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.04, 1500, 8000, 0.5, 0.01), r);
             addNoise(b, noise(0.06, 0.05, 1000, 6000, 0.4, 0.015), r);
             addBell(b, 0.1, 2093, 0.5, 0.35);
             addBell(b, 0.16, 2637, 0.4, 0.3);
             return b;
         }},
        {"object_appear", Group::Reward,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 10; ++i)
                 addBell(b, i * 0.045, midi(72 + i * 2 + (i % 3)), 0.18, 0.25);
             addNoise(b, noise(0, 0.8, 5000, 14000, 0.12, 0.3), r);
             return b;
         }},
    };
}

// The day's events: the door bell, money, the goal and the day's end.
std::vector<SoundDef> dayEventSounds() {
    return {
        {"door_main_bell", Group::Alert,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 1568, 0.6, 0.5);
             return b;
         }},
        {"money_1", Group::Reward,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 2349, 0.4, 0.12);
             addBell(b, 0.07, 3136, 0.4, 0.15);
             return b;
         }},
        {"money_2", Group::Reward,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 2637, 0.4, 0.1);
             addBell(b, 0.05, 2093, 0.35, 0.1);
             addBell(b, 0.11, 3520, 0.4, 0.15);
             return b;
         }},
        {"money_3", Group::Reward,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 2793, 0.45, 0.14);
             addBell(b, 0.09, 3729, 0.35, 0.16);
             return b;
         }},
        {"plus", Group::Reward,
         [](Rng&) {
             Buffer b;
             arpeggio(b, 0, {84, 88, 91}, 0.055, 0.45, 0.06, 2, 1);
             return b;
         }},
        {"minus", Group::Alert,
         [](Rng&) {
             Buffer b;
             addTone(b, tone(0, 0.12, midi(70), Wave::Square, 0.35, 0.08));
             addTone(b, tone(0.11, 0.2, midi(65), Wave::Square, 0.35, 0.1, midi(63)));
             return b;
         }},
        {"broke", Group::Alert,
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
        {"get_ready", Group::Alert,
         [](Rng&) {
             Buffer b;
             arpeggio(b, 0, {67, 72, 76}, 0.16, 0.4, 0.12, 1, 2.5);
             chord(b, 0.48, 0.5, {72, 76, 79, 84}, 0.18);
             return b;
         }},
        {"goal", Group::Reward,
         [](Rng& r) {
             Buffer b;
             arpeggio(b, 0, {72, 76, 79, 84}, 0.1, 0.4, 0.1, 1, 2.5);
             chord(b, 0.4, 1.0, {72, 76, 79, 84, 88}, 0.16);
             addNoise(b, noise(0.4, 0.8, 6000, 15000, 0.08, 0.3), r);
             return b;
         }},
        {"levelup", Group::Reward,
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
             addNoise(b, noise(1.5, 1.5, 6000, 15000, 0.06, 0.6), r);
             return b;
         }},
        {"leveldefeat", Group::Alert,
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
        {"mirra_win", Group::Reward,
         [](Rng&) {
             Buffer b;
             arpeggio(b, 0, {72, 76, 79, 84, 79, 84, 88}, 0.09, 0.35, 0.12, 3, 1.2);
             chord(b, 0.6, 1.2, {72, 76, 79}, 0.12);
             for (int i = 0; i < 6; ++i)
                 addBell(b, 0.6 + i * 0.1, midi(96 - i * 2), 0.12, 0.2);
             return b;
         }},
        {"patience_off", Group::Alert,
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
        {"call", Group::Service,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 2217, 0.35, 0.12);
             addBell(b, 0.09, 2217, 0.3, 0.12);
             addBell(b, 0.18, 2217, 0.25, 0.15);
             return b;
         }},
        {"service_accepted", Group::Service,
         [](Rng&) {
             Buffer b;
             arpeggio(b, 0, {79, 83, 86}, 0.06, 0.35, 0.08, 2, 0.8);
             return b;
         }},
        {"action_phone2", Group::Service,
         [](Rng&) {
             Buffer b;
             for (int burst = 0; burst < 2; ++burst)
                 for (int i = 0; i < 8; ++i) {
                     addTone(b, tone(burst * 0.32 + i * 0.032, 0.028, 1300, Wave::Sine, 0.35));
                     addTone(b, tone(burst * 0.32 + i * 0.032, 0.028, 1700, Wave::Sine, 0.25));
                 }
             return b;
         }},
        {"action_repair", Group::Service,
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
        {"hello_male_1", Group::Voice, [](Rng&) { return greeting(118, 0.3, 0.95); }},
        {"hello_male_2", Group::Voice, [](Rng&) { return greeting(132, -0.25, 1.0); }},
        {"hello_male_3", Group::Voice, [](Rng&) { return greeting(105, 0.5, 0.92); }},
        {"hello_female_1", Group::Voice, [](Rng&) { return greeting(230, 0.35, 1.15); }},
        {"hello_female_2", Group::Voice, [](Rng&) { return greeting(255, -0.2, 1.2); }},
        {"hello_female_3", Group::Voice, [](Rng&) { return greeting(210, 0.6, 1.12); }},
        {"key_set", Group::Service,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.06, 3000, 12000, 0.4, 0.02), r);
             addBell(b, 0.02, 3520, 0.2, 0.05);
             addBell(b, 0.08, 4186, 0.18, 0.05);
             return b;
         }},
        {"pickup_key", Group::Service,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 3; ++i)
                 addBell(b, i * 0.05, 3300 + i * 420, 0.18, 0.05);
             addNoise(b, noise(0, 0.15, 4000, 12000, 0.2, 0.05), r);
             return b;
         }},
        {"checkout", Group::Service,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.05, 1000, 7000, 0.4, 0.015), r);
             addBell(b, 0.06, 1760, 0.4, 0.3);
             addBell(b, 0.18, 2637, 0.3, 0.12);
             return b;
         }},
        {"pickup_money", Group::Reward,
         [](Rng& r) {
             Buffer b;
             const double f[] = {2637, 3136, 2349, 3520, 2960};
             for (int i = 0; i < 5; ++i)
                 addBell(b, i * 0.045 + r.between(0, 0.01), f[i], 0.25, 0.08);
             return b;
         }},
        {"door_open", Group::Service,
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
        {"door_close", Group::Service,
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
        {"cleaning", Group::Service,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 5; ++i) {
                 Noise n = noise(i * 0.18, 0.16, 1500, 9000, 0.35, 0, i % 2 ? 0.6 : 1.6);
                 n.attack = 0.05;
                 addNoise(b, n, r);
             }
             return b;
         }},
        {"action_suit", Group::Service,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 3; ++i) {
                 Noise n = noise(i * 0.17, 0.15, 500, 4000, 0.35, 0.08, 1.4);
                 n.attack = 0.03;
                 addNoise(b, n, r);
             }
             return b;
         }},
        {"action_pillow", Group::Service,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 2; ++i) {
                 addNoise(b, noise(i * 0.22, 0.2, 80, 900, 0.8, 0.06), r);
                 addTone(b, tone(i * 0.22, 0.12, 110, Wave::Sine, 0.3, 0.04, 80));
             }
             return b;
         }},
        {"action_photo", Group::Service,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.03, 2000, 12000, 0.6, 0.008), r);
             addNoise(b, noise(0.05, 0.03, 1500, 9000, 0.5, 0.008), r);
             Tone whine = tone(0.1, 0.45, 1800, Wave::Sine, 0.12, 0, 4200);
             whine.attack = 0.2;
             addTone(b, whine);
             return b;
         }},
        {"action_gift", Group::Service,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 4; ++i)
                 addNoise(b, noise(i * 0.06, 0.06, 3000, 12000, 0.25, 0.03), r);
             arpeggio(b, 0.22, {84, 91}, 0.08, 0.3, 0.12, 3, 1);
             return b;
         }},
        {"action_flowers1", Group::Service,
         [](Rng&) {
             Buffer b;
             Tone t = tone(0, 0.6, 880, Wave::Triangle, 0.4, 0.3, 330);
             t.vibratoHz = 6;
             t.vibratoDepth = 0.4;
             addTone(b, t);
             return b;
         }},
        {"action_flowers2", Group::Service,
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
        {"take_coffee", Group::Service,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.35, 500, 2500, 0.25, 0.2, 1.5), r);
             addBell(b, 0.35, 2800, 0.2, 0.06);
             return b;
         }},
        {"take_newspaper", Group::Service,
         [](Rng& r) {
             Buffer b;
             for (int i = 0; i < 3; ++i)
                 addNoise(b, noise(i * 0.07, 0.09, 1500, 10000, 0.35, 0.04, 0.7), r);
             return b;
         }},
        {"take_phone", Group::Service,
         [](Rng& r) {
             Buffer b;
             addNoise(b, noise(0, 0.05, 500, 5000, 0.5, 0.015), r);
             addTone(b, tone(0.06, 0.25, 425, Wave::Sine, 0.15, 0.15));
             return b;
         }},
        {"take_food", Group::Service,
         [](Rng&) {
             Buffer b;
             addBell(b, 0, 2400, 0.3, 0.08);
             addBell(b, 0.08, 1900, 0.25, 0.08);
             return b;
         }},
        {"take_umbrella", Group::Service,
         [](Rng& r) {
             Buffer b;
             Noise n = noise(0, 0.3, 300, 3000, 0.5, 0, 3);
             n.attack = 0.2;
             addNoise(b, n, r);
             addNoise(b, noise(0.3, 0.05, 800, 5000, 0.4, 0.015), r);
             return b;
         }},
        {"take_suitcase", Group::Service,
         [](Rng& r) {
             Buffer b;
             addTone(b, tone(0, 0.15, 140, Wave::Sine, 0.6, 0.05, 100));
             addNoise(b, noise(0.02, 0.12, 300, 2000, 0.3, 0.04), r);
             return b;
         }},
        {"take_item", Group::Service,
         [](Rng&) {
             Buffer b;
             addTone(b, tone(0, 0.09, 520, Wave::Sine, 0.5, 0.03, 900));
             return b;
         }},
        {"lamp_on", Group::Service,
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
        setLoudness(b, groupLoudnessDb(defs[i].group), 0.89);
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
