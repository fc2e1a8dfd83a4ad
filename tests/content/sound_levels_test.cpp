// Sound effects as the player hears them: no DC offset, and loudness even across the
// whole set and within each group of related effects. Measured on the WAV files of the
// generated pack, played at the volume its sound script gives them.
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

// Which effects a player hears side by side, and so must match in loudness.
const std::map<std::string, std::vector<std::string>>& groups() {
    static const std::map<std::string, std::vector<std::string>> g = {
        {"interface",
         {"menu_over", "menu_click", "game_menu_click", "event_accepted", "key_denied",
          "shop_click"}},
        {"voices",
         {"hello_male_1", "hello_male_2", "hello_male_3", "hello_female_1", "hello_female_2",
          "hello_female_3"}},
        {"service", {"call",          "service_accepted", "action_phone2",   "action_repair",
                     "key_set",       "pickup_key",       "checkout",        "door_open",
                     "door_close",    "cleaning",         "action_suit",     "action_pillow",
                     "action_photo",  "action_gift",      "action_flowers1", "action_flowers2",
                     "take_coffee",   "take_newspaper",   "take_phone",      "take_food",
                     "take_umbrella", "take_suitcase",    "take_item",       "lamp_on"}},
        {"rewards",
         {"shop_buy", "object_appear", "money_1", "money_2", "money_3", "plus", "pickup_money",
          "goal", "levelup", "mirra_win"}},
        {"alerts",
         {"door_main_bell", "minus", "broke", "get_ready", "leveldefeat", "patience_off"}},
    };
    return g;
}

struct Measured {
    double dc = 0, loudnessDb = 0, peak = 0;
};

TEST(SoundLevels, EveryEffectOfThePackIsCentredAndEvenlyLoud) {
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
        m.loudnessDb = content::audio::loudnessDb(b) + 20 * std::log10(volumeOf(keys));
        for (float v : b)
            m.peak = std::max(m.peak, double(std::abs(v)));
        effects[name] = m;
    }
    ASSERT_GE(effects.size(), 40u) << "the pack lost its sound effects";

    double quietest = 1e9, loudest = -1e9;
    for (const auto& [name, m] : effects) {
        EXPECT_LT(std::abs(m.dc), 0.002) << name << " carries a DC offset of " << m.dc;
        EXPECT_LT(m.peak, 0.995) << name << " clips";
        quietest = std::min(quietest, m.loudnessDb);
        loudest = std::max(loudest, m.loudnessDb);
    }
    EXPECT_LE(loudest - quietest, 8.0) << "effects span " << quietest << " to " << loudest << " dB";

    std::map<std::string, int> grouped;
    for (const auto& [group, names] : groups()) {
        double lo = 1e9, hi = -1e9;
        for (const std::string& n : names) {
            ++grouped[n];
            const auto it = effects.find(n);
            if (it == effects.end()) {
                ADD_FAILURE() << n << " of group " << group << " is not in the pack";
                continue;
            }
            lo = std::min(lo, it->second.loudnessDb);
            hi = std::max(hi, it->second.loudnessDb);
        }
        EXPECT_LE(hi - lo, 4.0) << group << " spans " << lo << " to " << hi << " dB";
    }
    for (const auto& [name, m] : effects)
        EXPECT_EQ(grouped[name], 1) << name << " must belong to exactly one loudness group";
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

TEST(SoundLevels, LevellingReachesTheTargetWithoutClippingASpike) {
    // A quiet tone behind one full-scale click: plain gain could not reach the target
    // without clipping, so the limiter must hold the click down.
    Buffer b = sine(0.5, 0.01);
    b[100] = 1.0f;
    content::audio::setLoudness(b, -16, 0.89);
    EXPECT_NEAR(content::audio::loudnessDb(b), -16, 0.5);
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
