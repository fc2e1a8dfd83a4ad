// The music: the menu track (looping seamlessly) and four level tracks, each an original
// procedurally composed piece, plus data/snd/music.ini naming them.
#include <string>

#include "content/audio/ogg_writer.h"
#include "content/core/core.h"
#include "content/music/composer.h"

namespace content {
namespace {

using music::Arp;
using music::Bass;
using music::Groove;
using music::Lead;
using music::Pad;
using music::Percussion;
using music::Style;

struct Track {
    const char* section;
    const char* file;
    double volume;
    Style style;
};

const Track kTracks[] = {
    // A warm, unhurried welcome: piano over soft pads and bells, loops forever.
    {"menu",
     "data/sounds/menu.ogg",
     0.8,
     {"music/menu",
      96,
      65,
      false,
      {0, 5, 3, 4, 0, 5, 1, 4},
      {3, 4, 2, 5, 1, 4, 0, 4},
      "AABA",
      {Lead::Piano, Bass::Round, Pad::Soft, Arp::Bells, Percussion::Pop},
      Groove::Gentle,
      true}},
    // Busy morning on the island: marimba, a strummed ukulele, steel drum and hand drums.
    {"music1",
     "data/sounds/music1.ogg",
     0.8,
     {"music/level1",
      122,
      67,
      false,
      {0, 3, 4, 0, 5, 3, 1, 4},
      {3, 0, 3, 4, 5, 1, 3, 4},
      "AABBAE",
      {Lead::Marimba, Bass::Round, Pad::Strum, Arp::SteelPan, Percussion::Hands},
      Groove::Bouncy,
      false}},
    // Lazy afternoon in the mountain lodge: a swinging flute over accordion and tuba, with
    // brushes and a glockenspiel.
    {"music2",
     "data/sounds/music2.ogg",
     0.8,
     {"music/level2",
      108,
      62,
      false,
      {0, 5, 1, 4, 0, 5, 1, 4},
      {3, 3, 0, 5, 1, 1, 4, 4},
      "AABAAE",
      {Lead::Flute, Bass::Tuba, Pad::Accordion, Arp::Bells, Percussion::Brushes},
      Groove::Swing,
      false}},
    // Rush hour: a minor-key march, a clarinet that breathes between its phrases over
    // plucked strings.
    {"music3",
     "data/sounds/music3.ogg",
     0.8,
     {"music/level3",
      128,
      69,
      true,
      {0, 5, 2, 6, 0, 3, 4, 4},
      {5, 6, 2, 0, 3, 4, 0, 4},
      "AABBAE",
      {Lead::Clarinet, Bass::Upright, Pad::Soft, Arp::Pizzicato, Percussion::Pop},
      Groove::March,
      false,
      true}},
    // Evening in the palace: harpsichord, strings and harp, timpani and a triangle.
    {"music4",
     "data/sounds/music4.ogg",
     0.8,
     {"music/level4",
      112,
      64,
      false,
      {0, 2, 3, 4, 0, 2, 3, 4},
      {5, 2, 3, 0, 5, 1, 4, 4},
      "ABABAE",
      {Lead::Harpsichord, Bass::Upright, Pad::Strings, Arp::Harp, Percussion::Orchestra},
      Groove::Gentle,
      false}},
};

void makeTrack(Pack& pack, const Track& t) {
    const music::Stereo audio = music::compose(t.style);
    pack.write(t.file, audio::encodeOggVorbis(audio.left, audio.right, 0.2f));
}

void makeMusicList(Pack& pack) {
    for (const Track& t : kTracks) {
        pack.addIni("data/snd/music.ini", t.section, "name", t.file);
        char v[16];
        std::snprintf(v, sizeof v, "%.2f", t.volume);
        pack.addIni("data/snd/music.ini", t.section, "maxvolume", v);
    }
}

void menuTrack(Pack& pack) {
    makeTrack(pack, kTracks[0]);
}
void track1(Pack& pack) {
    makeTrack(pack, kTracks[1]);
}
void track2(Pack& pack) {
    makeTrack(pack, kTracks[2]);
}
void track3(Pack& pack) {
    makeTrack(pack, kTracks[3]);
}
void track4(Pack& pack) {
    makeTrack(pack, kTracks[4]);
}

} // namespace
} // namespace content

// A track holds four buffers of its length while it renders (about 64 MB for the
// longest): the tracks take turns.
HOTEL_CONTENT_STEP_MEMORY("music/menu", content::menuTrack, 20, 64);
HOTEL_CONTENT_STEP_MEMORY("music/track1", content::track1, 20, 64);
HOTEL_CONTENT_STEP_MEMORY("music/track2", content::track2, 20, 64);
HOTEL_CONTENT_STEP_MEMORY("music/track3", content::track3, 20, 64);
HOTEL_CONTENT_STEP_MEMORY("music/track4", content::track4, 20, 64);
HOTEL_CONTENT_STEP("music/list", content::makeMusicList);
