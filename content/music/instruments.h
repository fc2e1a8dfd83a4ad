#pragma once
// The instruments a track is played on. Each track picks its own palette (lead, bass,
// chords, arpeggio and percussion), so the tracks sound like different bands and not like
// one tune on one set of patches.
#include "content/audio/dsp.h"
#include "content/core/rng.h"

namespace content::music {

enum class Lead { Marimba, Flute, Piano, Clarinet, Harpsichord };
enum class Bass { Round, Upright, Tuba };
enum class Pad { Soft, Strings, Accordion, Strum };
enum class Arp { Bells, SteelPan, Harp, Pizzicato };
enum class Percussion { Pop, Hands, Brushes, Orchestra };

struct Palette {
    Lead lead = Lead::Marimba;
    Bass bass = Bass::Round;
    Pad pad = Pad::Soft;
    Arp arp = Arp::Bells;
    Percussion percussion = Percussion::Pop;
};

double hz(double midi);

// One note of each part, added to `b` at time t (seconds) for dur seconds.
void leadNote(audio::Buffer& b, Lead lead, double t, double dur, int midi, double amp);
void bassNote(audio::Buffer& b, Bass bass, double t, double dur, int midi, double amp);
// A chord tone held for the bar; a strummed pad plays its tones as a strum at `t` instead
// (the caller strums on the beats), `order` spreading them a few milliseconds apart.
void padNote(audio::Buffer& b, Pad pad, double t, double dur, int midi, int order);
void arpNote(audio::Buffer& b, Arp arp, double t, int midi, double amp);

// The percussion: each hit adds its sound to `out` at time t with amplitude a.
struct Kit {
    audio::Buffer& out;
    Rng& rng;
    Percussion kind;

    void kick(double t, double a) const;
    void snare(double t, double a) const;
    void hat(double t, double a) const;
};

} // namespace content::music
