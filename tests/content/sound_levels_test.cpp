// Sound effects and music as the player hears them: no DC offset, no hiss above the
// band a sound needs, loudness even within each family of related effects and across the
// whole set, and music tracks at one level. Loudness is the integrated, K-weighted and
// gated measure of content/audio/loudness.h. Measured on the files of the generated pack,
// played at the volume its sound script gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "content/audio/dsp.h"
#include "content/audio/filters.h"
#include "content/audio/loudness.h"
#include "content/core/rng.h"
#include "sound/file_ogg.h"

namespace fs = std::filesystem;
using content::audio::Buffer;

namespace {

using Ini = std::map<std::string, std::map<std::string, std::string>>;

Ini readIni(const fs::path& file) {
    Ini ini;
    std::ifstream in(file);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            ini[section];
        } else if (const auto eq = line.find('='); eq != std::string::npos) {
            ini[section][line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return ini;
}

uint32_t le(const std::string& s, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | uint8_t(s[at + i]);
    return v;
}

// Samples of a mono 16-bit PCM WAV at 44100 Hz; empty with a failure when it is not one.
Buffer readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string s{std::istreambuf_iterator<char>(in), {}};
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << file << " is not a WAVE file";
        return {};
    }
    bool pcmMono16 = false;
    for (std::size_t at = 12; at + 8 <= s.size();) {
        const std::string id = s.substr(at, 4);
        const std::size_t size = le(s, at + 4, 4), body = at + 8;
        if (body + size > s.size()) break;
        if (id == "fmt ")
            pcmMono16 = size >= 16 && le(s, body, 2) == 1 && le(s, body + 2, 2) == 1 &&
                        le(s, body + 4, 4) == uint32_t(content::audio::kRate) &&
                        le(s, body + 14, 2) == 16;
        if (id == "data" && pcmMono16) {
            Buffer b(size / 2);
            for (std::size_t i = 0; i < b.size(); ++i)
                b[i] = float(int16_t(le(s, body + 2 * i, 2))) / 32767.0f;
            return b;
        }
        at = body + size + (size & 1);
    }
    ADD_FAILURE() << file << " has no mono 16-bit 44100 Hz sample data";
    return {};
}

// Families of effects a player hears side by side, and so must match in loudness.
const std::map<std::string, std::vector<std::string>>& families() {
    static const std::map<std::string, std::vector<std::string>> f = {
        {"interface",
         {"menu_over", "menu_click", "game_menu_click", "event_accepted", "key_denied",
          "shop_click"}},
        {"voices",
         {"hello_male_1", "hello_male_2", "hello_male_3", "hello_female_1", "hello_female_2",
          "hello_female_3"}},
        {"money",
         {"shop_buy", "money_1", "money_2", "money_3", "plus", "pickup_money", "checkout"}},
        {"doors", {"door_main_bell", "door_open", "door_close"}},
        {"take",
         {"key_set", "pickup_key", "take_coffee", "take_newspaper", "take_phone", "take_food",
          "take_umbrella", "take_suitcase", "take_item", "lamp_on"}},
        {"work",
         {"action_repair", "cleaning", "action_suit", "action_pillow", "action_photo",
          "action_gift", "action_flowers1", "action_flowers2"}},
        {"calls", {"call", "service_accepted", "action_phone2"}},
        {"fanfares", {"object_appear", "get_ready", "goal", "levelup", "leveldefeat", "mirra_win"}},
        {"alerts", {"minus", "broke", "patience_off"}},
    };
    return f;
}

struct Measured {
    double dc = 0, lufs = 0, peak = 0, hiss = 0;
};

TEST(SoundLevels, EveryEffectOfThePackIsCentredBandLimitedAndEvenlyLoud) {
    const fs::path pack = HOTEL_PACK;
    const Ini script = readIni(pack / "data/sounds/sounds.ini");
    ASSERT_TRUE(script.count("main")) << "the sound script has no main section";
    const auto volumeOf = [&](const std::map<std::string, std::string>& section) {
        const auto it = section.find("maxvolume");
        return std::stod(it != section.end() ? it->second : script.at("main").at("maxvolume"));
    };

    std::map<std::string, Measured> effects;
    for (const auto& [name, keys] : script) {
        const auto file = keys.find("name");
        if (file == keys.end()) continue; // events name other sections
        const Buffer b = readWav(pack / file->second);
        ASSERT_FALSE(b.empty()) << name;
        Measured m;
        m.dc = content::audio::dcOffset(b);
        m.lufs = content::audio::integratedLoudness(b) + 20 * std::log10(volumeOf(keys));
        m.hiss = content::audio::energyShareAbove(b, 12000);
        for (float v : b)
            m.peak = std::max(m.peak, double(std::abs(v)));
        effects[name] = m;
    }
    ASSERT_GE(effects.size(), 40u) << "the pack lost its sound effects";

    double quietest = 1e9, loudest = -1e9;
    for (const auto& [name, m] : effects) {
        EXPECT_LT(std::abs(m.dc), 0.002) << name << " carries a DC offset of " << m.dc;
        EXPECT_LT(m.peak, 0.995) << name << " clips";
        // Nothing here needs the top octave: energy up there is heard as hiss.
        EXPECT_LT(m.hiss, 0.01) << name << " has " << 100 * m.hiss
                                << "% of its energy above 12 kHz";
        quietest = std::min(quietest, m.lufs);
        loudest = std::max(loudest, m.lufs);
    }
    EXPECT_LE(loudest - quietest, 8.0)
        << "effects span " << quietest << " to " << loudest << " LUFS";

    std::map<std::string, int> grouped;
    for (const auto& [family, names] : families()) {
        double lo = 1e9, hi = -1e9;
        for (const std::string& n : names) {
            ++grouped[n];
            const auto it = effects.find(n);
            if (it == effects.end()) {
                ADD_FAILURE() << n << " of family " << family << " is not in the pack";
                continue;
            }
            lo = std::min(lo, it->second.lufs);
            hi = std::max(hi, it->second.lufs);
        }
        EXPECT_LE(hi - lo, 2.0) << family << " spans " << lo << " to " << hi << " LUFS";
    }
    for (const auto& [name, m] : effects)
        EXPECT_EQ(grouped[name], 1) << name << " must belong to exactly one loudness family";
}

// Integrated loudness of an Ogg Vorbis file decoded by the game's own reader.
double oggLoudness(const fs::path& file) {
    CFileOGG ogg;
    if (ogg.Open(file.string().c_str()) != 0 || ogg.format.channels != 2) {
        ADD_FAILURE() << file << " is not a stereo Ogg Vorbis file";
        return 0;
    }
    content::audio::LoudnessMeter meter(2);
    std::vector<int16_t> pcm(8192);
    while (const uint32_t got = ogg.Read(pcm.data(), uint32_t(pcm.size() * 2), false)) {
        for (std::size_t i = 0; i + 1 < got / 2; i += 2) {
            const float frame[2] = {pcm[i] / 32767.0f, pcm[i + 1] / 32767.0f};
            meter.add(frame);
        }
        if (got < pcm.size() * 2) break;
    }
    return meter.lufs();
}

TEST(SoundLevels, MusicTracksPlayAtOneLevel) {
    // The game plays these files by name, at full volume: their levels are what is heard.
    const fs::path sounds = fs::path(HOTEL_PACK) / "data/sounds";
    double lo = 1e9, hi = -1e9;
    std::string levels;
    for (const char* track : {"menu", "music1", "music2", "music3", "music4"}) {
        const double lufs = oggLoudness(sounds / (std::string(track) + ".ogg"));
        levels += std::string(" ") + track + " " + std::to_string(lufs);
        lo = std::min(lo, lufs);
        hi = std::max(hi, lufs);
    }
    EXPECT_LE(hi - lo, 2.0) << "music levels (LUFS):" << levels;
}

Buffer sine(double seconds, double amp, double offset = 0) {
    Buffer b(std::size_t(seconds * content::audio::kRate));
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = float(offset + amp * std::sin(2 * M_PI * 440 * double(i) / content::audio::kRate));
    return b;
}

TEST(SoundLevels, LoudnessIsTheLoudestWindowNotTheWholeLength) {
    // A steady sine of amplitude 0.5: -9.03 dB whatever its length.
    EXPECT_NEAR(content::audio::loudnessDb(sine(0.1, 0.5)), -9.03, 0.05);
    EXPECT_NEAR(content::audio::loudnessDb(sine(2.0, 0.5)), -9.03, 0.05);
    // A 0.2 s burst in 3 s of silence counts over its 0.4 s window, not over 3 s.
    Buffer burst = content::audio::silence(3.0);
    const Buffer tone = sine(0.2, 1.0);
    std::copy(tone.begin(), tone.end(), burst.begin() + content::audio::kRate);
    EXPECT_NEAR(content::audio::loudnessDb(burst), -3.01 - 3.01, 0.05);
}

TEST(SoundLevels, IntegratedLoudnessWeighsLikeAnEarAndIgnoresSilenceAndTails) {
    using content::audio::integratedLoudness;
    // The reference: a full-scale 997 Hz sine in one channel reads -3.01 LUFS.
    Buffer ref(2 * std::size_t{content::audio::kRate});
    for (std::size_t i = 0; i < ref.size(); ++i)
        ref[i] = float(std::sin(2 * M_PI * 997 * double(i) / content::audio::kRate));
    EXPECT_NEAR(integratedLoudness(ref), -3.01, 0.1);
    // Rumble counts for less than the presence region at the same level.
    const auto at = [](double hz) {
        Buffer b(std::size_t{content::audio::kRate});
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = float(0.5 * std::sin(2 * M_PI * hz * double(i) / content::audio::kRate));
        return integratedLoudness(b);
    };
    EXPECT_LT(at(40), at(1000) - 2);
    EXPECT_GT(at(4000), at(1000) + 2);
    // Silence after a sound and a faint tail 30 dB under it leave its loudness alone.
    Buffer padded = sine(3.0, 0.5);
    const Buffer tail = sine(2.0, 0.5 * 0.0316);
    padded.insert(padded.end(), tail.begin(), tail.end());
    const Buffer quiet = content::audio::silence(3.0);
    padded.insert(padded.end(), quiet.begin(), quiet.end());
    EXPECT_NEAR(integratedLoudness(padded), integratedLoudness(sine(3.0, 0.5)), 0.3);
}

TEST(SoundLevels, BandFilterKeepsNoiseInsideItsBand) {
    content::Rng rng(7);
    Buffer white(std::size_t{content::audio::kRate}), band(white.size());
    content::audio::BandFilter filter(500, 4000);
    for (std::size_t i = 0; i < white.size(); ++i) {
        white[i] = float(rng.uniform() * 2 - 1);
        band[i] = float(filter.run(white[i]));
    }
    EXPECT_GT(content::audio::energyShareAbove(white, 12000), 0.4);
    EXPECT_LT(content::audio::energyShareAbove(band, 8000), 0.002);
    EXPECT_GT(content::audio::energyShareAbove(band, 450), 0.95); // the low side is cut too
}

TEST(SoundLevels, LevellingReachesTheTargetWithoutClippingASpike) {
    // A quiet tone behind one full-scale click: plain gain could not reach the target
    // without clipping, so the limiter must hold the click down.
    Buffer b = sine(0.5, 0.01);
    b[100] = 1.0f;
    content::audio::setIntegratedLoudness(b, -16, 0.89);
    EXPECT_NEAR(content::audio::integratedLoudness(b), -16, 0.5);
    for (float v : b)
        ASSERT_LE(std::abs(v), 0.89f + 1e-6f);
}

TEST(SoundLevels, DcRemovalCentresAnOffsetSound) {
    Buffer b = sine(0.4, 0.3, 0.1);
    content::audio::removeDc(b);
    EXPECT_NEAR(content::audio::dcOffset(b), 0.0, 1e-4);
    EXPECT_NEAR(content::audio::loudnessDb(b), content::audio::loudnessDb(sine(0.4, 0.3)), 0.3);
}

} // namespace
