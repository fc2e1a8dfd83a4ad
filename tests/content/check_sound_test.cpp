// The validator's sound check reads every sound to the end with the engine's readers:
// a file cut short or one that stops decoding is named with what is wrong, a sound
// file that plays in full passes. Small files are made here: WAVs from chunks, Oggs
// from the generator's encoder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "app/check_data/sound_file_check.h"
#include "content/audio/ogg_writer.h"
#include "tests/sound/sound_test_support.h"

namespace fs = std::filesystem;
using namespace soundtest;

namespace {

using Bytes = std::vector<uint8_t>;

std::string allLines(const CheckReport& r) {
    std::string s;
    for (const std::string& l : r.lines())
        s += l + "\n";
    return s;
}

// A stereo 16-bit WAV of the given frames.
Bytes wav(int frames) {
    return Riff({FmtChunk(2, 44100, 16), Chunk{"data", Samples16(CountingFrames(frames))}});
}

// Four seconds of noise, encoded as the generator encodes its music: some thirty pages
// (noise keeps the encoder from packing the sound into a few).
const Bytes& ogg() {
    static const Bytes bytes = [] {
        std::vector<float> left(4 * 44100), right(4 * 44100);
        uint32_t state = 12345;
        for (std::size_t i = 0; i < left.size(); ++i) {
            state = state * 1664525u + 1013904223u;
            left[i] = float(state >> 8) / float(1u << 24) - 0.5f;
            right[i] = 0.5f * std::sin(float(i) * 0.05f);
        }
        return content::audio::encodeOggVorbis(left, right, 0.3f);
    }();
    return bytes;
}

Bytes cut(Bytes b, std::size_t remove) {
    b.resize(b.size() - remove);
    return b;
}

// The file with its middle fifth turned into noise: the pages there fail their
// checksums and the decoder meets a hole; the pages after it still give the length.
Bytes noiseInTheMiddle(Bytes b) {
    for (std::size_t i = b.size() * 2 / 5; i < b.size() * 3 / 5; ++i)
        b[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    return b;
}

struct SoundCase {
    const char* name;
    const char* file;
    std::function<Bytes()> bytes;
    const char* expected; // part of the error line; nullptr when the file is sound
};
void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundFileCheck : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundFileCheck, ReadsTheWholeSound) {
    const SoundCase& c = GetParam();
    const fs::path dir = test_support::freshScratchPath(std::string("sound_") + c.name);
    const std::string path = (dir / c.file).string();
    const Bytes bytes = c.bytes();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    CheckReport report;
    const bool ok = checkSoundFile(report, path, "the test");
    if (!c.expected) {
        EXPECT_TRUE(ok) << allLines(report);
        EXPECT_EQ(report.errors(), 0);
        return;
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(report.errors(), 1) << allLines(report);
    const std::string line = allLines(report);
    EXPECT_NE(line.find("error: " + path + ": "), std::string::npos) << line;
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    EXPECT_NE(line.find("(named by the test)"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Content, SoundFileCheck,
    testing::Values(
        SoundCase{"wav_whole", "a.wav", [] { return wav(1000); }, nullptr},
        SoundCase{"ogg_whole", "a.ogg", [] { return ogg(); }, nullptr},
        // 1000 frames of 4 bytes claimed, 900 and a half there.
        SoundCase{"wav_cut_between_samples", "a.wav", [] { return cut(wav(1000), 400); },
                  "cut short: 3600 bytes of sound where its header claims 4000 bytes"},
        SoundCase{"wav_cut_inside_a_sample", "a.wav", [] { return cut(wav(1000), 1); },
                  "cut short: 3996 bytes of sound where its header claims 4000 bytes"},
        SoundCase{"wav_data_claims_past_the_end", "a.wav",
                  [] {
                      return Riff({FmtChunk(2, 44100, 16),
                                   Chunk{"data", Samples16(CountingFrames(10)), 4000}});
                  },
                  "cut short: 40 bytes of sound where its header claims 4000 bytes"},
        SoundCase{"wav_cut_in_its_header", "a.wav", [] { return cut(wav(10), 60); },
                  "cannot be read as sound"},
        SoundCase{"wav_without_data", "a.wav",
                  [] {
                      return Riff({FmtChunk(2, 44100, 16), Chunk{"data", {}}});
                  },
                  "holds no sound data"},
        SoundCase{"ogg_noise_in_the_middle", "a.ogg", [] { return noiseInTheMiddle(ogg()); },
                  "stops decoding after"},
        SoundCase{"ogg_cut_inside_a_page", "a.ogg", [] { return cut(ogg(), ogg().size() / 3); },
                  " at its end hold no whole piece of sound"},
        SoundCase{"junk_named_ogg", "a.ogg", [] { return Bytes(500, 0x5A); },
                  "cannot be read as sound"},
        SoundCase{"not_a_sound_name", "a.mp3", [] { return wav(10); }, "not a .wav or .ogg file"}));

TEST(SoundFileCheckMissing, NamesTheMissingFile) {
    const std::string path = (test_support::freshScratchPath() / "gone.wav").string();
    CheckReport report;
    EXPECT_FALSE(checkSoundFile(report, path, "[door] name"));
    EXPECT_NE(allLines(report).find("error: " + path + ": missing (named by [door] name)"),
              std::string::npos)
        << allLines(report);
}

} // namespace
