// WAV and Ogg readers against files made elsewhere (system sounds, sox, oggenc),
// against broken files, and the loop and end behaviour of Read.
#include <filesystem>

#include "sound/file_ogg.h"
#include "sound/file_wav.h"
#include "sound_test_support.h"

using namespace soundtest;

namespace {

std::vector<uint8_t> readWhole(CFileSND& r) {
    std::vector<uint8_t> out(r.length);
    EXPECT_EQ(r.Read(out.data(), r.length, false), r.length);
    return out;
}

// Raw PCM as another program decodes it (16-bit little-endian, or 8-bit unsigned).
std::vector<uint8_t> reference(const std::string& path, bool ogg) {
    if (ogg) return CommandOutput("oggdec -Q -R -o - '" + path + "' 2>/dev/null");
    return CommandOutput("sox '" + path + "' -t raw - 2>/dev/null");
}

struct Expect {
    const char* file;
    int channels, rate, bits;
};

void checkAgainstReference(const std::string& path, bool ogg, const Expect* expect) {
    SCOPED_TRACE(path);
    std::unique_ptr<CFileSND> r =
        ogg ? std::unique_ptr<CFileSND>(new CFileOGG) : std::make_unique<CFileWAV>();
    ASSERT_EQ(r->Open(path.c_str()), 0);
    EXPECT_EQ(r->format.formatTag, kWaveFormatPcm);
    EXPECT_EQ(r->format.blockAlign, r->format.channels * r->format.bitsPerSample / 8);
    EXPECT_EQ(r->format.avgBytesPerSec, r->format.blockAlign * r->format.samplesPerSec);
    if (expect) {
        EXPECT_EQ(r->format.channels, expect->channels);
        EXPECT_EQ(static_cast<int>(r->format.samplesPerSec), expect->rate);
        EXPECT_EQ(r->format.bitsPerSample, expect->bits);
    }
    std::vector<uint8_t> data = readWhole(*r);
    EXPECT_EQ(r->position, r->length);
    const char* tool = ogg ? "oggdec" : "sox";
    if (!HaveTool(tool)) {
        GTEST_LOG_(INFO) << tool << " is not installed: decoded bytes not compared";
        return;
    }
    std::vector<uint8_t> ref = reference(path, ogg);
    ASSERT_EQ(data.size(), ref.size());
    EXPECT_TRUE(data == ref);
}

} // namespace

TEST(SoundReaders, GeneratedFilesOfEveryLayoutDecodeLikeOtherTools) {
    const Expect table[] = {
        {"wav_m8_22050.wav", 1, 22050, 8},   {"wav_s16_22050.wav", 2, 22050, 16},
        {"wav_m16_44100.wav", 1, 44100, 16}, {"wav_s8_44100.wav", 2, 44100, 8},
        {"wav_s16_48000.wav", 2, 48000, 16}, {"ogg_c1_22050.ogg", 1, 22050, 16},
        {"ogg_c2_44100.ogg", 2, 44100, 16},  {"ogg_c1_48000.ogg", 1, 48000, 16},
    };
    for (const Expect& e : table) {
        std::string name = e.file;
        checkAgainstReference(Fixture(e.file), name.ends_with(".ogg"), &e);
    }
}

TEST(SoundReaders, SystemSoundFilesDecodeLikeOtherTools) {
    const std::pair<const char*, bool> folders[] = {{"/usr/share/sounds/alsa", false},
                                                    {"/usr/share/sounds/freedesktop/stereo", true}};
    int seen = 0;
    for (auto [folder, ogg] : folders) {
        if (!std::filesystem::is_directory(folder)) {
            GTEST_LOG_(INFO)
                << folder << " is absent (packages alsa-utils, sound-theme-freedesktop): skipped";
            continue;
        }
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (n++ >= 6) break; // a handful is enough; each decode costs a process start
            checkAgainstReference(entry.path().string(), ogg, nullptr);
            ++seen;
        }
    }
    if (seen == 0) GTEST_SKIP() << "no system sound files installed";
}

TEST(SoundReaders, BrokenWavFilesAreReadWithinTheirBytesOrRefused) {
    const std::vector<uint8_t> pcm = Samples16({100, -100, 200, -200, 300, -300});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int open;        // expected result of Open
        uint32_t length; // expected data length when opened
    };
    Chunk lyingData{"data", pcm, 1000000};
    Chunk oddChunk{"LIST", {1, 2, 3}};
    const std::vector<Case> cases = {
        {"zero bytes", {}, 2, 0},
        {"wrong magic", Riff({FmtChunk(2, 44100, 16), Chunk{"data", pcm}}, "RIFX"), 2, 0},
        {"no fmt chunk", Riff({Chunk{"data", pcm}}), 2, 0},
        {"no data chunk", Riff({FmtChunk(2, 44100, 16)}), 2, 0},
        {"short fmt chunk", Riff({Chunk{"fmt ", {1, 0, 2, 0}}, Chunk{"data", pcm}}), 2, 0},
        {"compressed format", Riff({FmtChunk(2, 44100, 16, 2), Chunk{"data", pcm}}), 2, 0},
        {"data size past the end", Riff({FmtChunk(2, 44100, 16), lyingData}), 0, 12},
        {"riff size zero", Riff({FmtChunk(2, 44100, 16), Chunk{"data", pcm}}, "RIFF", 0), 0, 12},
        {"data before fmt, odd chunk", Riff({oddChunk, Chunk{"data", pcm}, FmtChunk(2, 44100, 16)}),
         0, 12},
        {"fmt size past the end", Riff({Chunk{"data", pcm}, Chunk{"fmt ", {}, 0xFFFFFFF0u}}), 2, 0},
        {"huge chunk before data", Riff({FmtChunk(2, 44100, 16), Chunk{"junk", {}, 0xFFFFFFFEu}}),
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFileWAV r;
        ASSERT_EQ(r.OpenMemory(c.bytes.data(), c.bytes.size()), c.open);
        if (c.open != 0) continue;
        EXPECT_EQ(r.length, c.length);
        std::vector<uint8_t> out(64, 0xEE);
        EXPECT_EQ(r.Read(out.data(), 64, false), c.length);
        EXPECT_TRUE(std::equal(pcm.begin(), pcm.begin() + c.length, out.begin()));
        EXPECT_TRUE(
            std::all_of(out.begin() + c.length, out.end(), [](uint8_t b) { return b == 0; }));
    }
    // A truncated file: the data chunk's bytes that are there, whole frames only.
    std::vector<uint8_t> cut = Riff({FmtChunk(2, 44100, 16), Chunk{"data", pcm}});
    cut.resize(cut.size() - 5);
    CFileWAV r;
    ASSERT_EQ(r.OpenMemory(cut.data(), cut.size()), 0);
    EXPECT_EQ(r.length, 4u);
    EXPECT_EQ(r.claimedLength, pcm.size()); // what the header claims, for the data checker
}

TEST(SoundReaders, MissingFilesAndUnknownExtensionsAreRefused) {
    CFileWAV wav;
    CFileOGG ogg;
    EXPECT_EQ(wav.Open((TempDir() + "/no-such.wav").c_str()), 1);
    EXPECT_EQ(ogg.Open((TempDir() + "/no-such.ogg").c_str()), 1);
    EXPECT_EQ(ogg.Open(Fixture("ogg_empty.ogg").c_str()), 2);
    EXPECT_EQ(ogg.Open(Fixture("wav_m16_44100.wav").c_str()), 2); // not Ogg data
    EXPECT_NE(sndMakeReader("a/b.WAV"), nullptr);
    EXPECT_NE(sndMakeReader("b.Ogg"), nullptr);
    EXPECT_EQ(sndMakeReader("b.mp3"), nullptr);
    EXPECT_EQ(sndMakeReader("noextension"), nullptr);
}

TEST(SoundReaders, TruncatedOggEndsItsDataCleanly) {
    CFileOGG r;
    int rc = r.Open(Fixture("ogg_truncated.ogg").c_str());
    if (rc != 0) {
        EXPECT_EQ(rc, 2);
        return;
    }
    std::vector<uint8_t> out(r.length + 4096, 0xEE);
    uint32_t got = r.Read(out.data(), static_cast<uint32_t>(out.size()), false);
    EXPECT_LE(got, r.length);
    EXPECT_TRUE(std::all_of(out.begin() + got, out.end(), [](uint8_t b) { return b == 0; }));
    // Looping over data that ends early still returns: repeating what there is, or
    // nothing at all when no sample could be decoded.
    r.Rewind();
    const uint32_t looped = r.Read(out.data(), static_cast<uint32_t>(out.size()), true);
    EXPECT_EQ(looped, got == 0 ? 0u : out.size());
}

// The length of an Ogg file comes from its last granule position. A claim the file
// cannot hold is replaced at open by what decodes; a smaller lie is cut to the data
// once it ends. Either way the data itself is the good file's, and then silence.
TEST(SoundReaders, OggWithAWrongLastGranuleTakesItsLengthFromTheData) {
    // Whole pages of a longer file (a file with a single audio page gets its length
    // another way).
    const std::vector<uint8_t> good = WholeOggPages(ReadAll(Fixture("ogg_truncated.ogg")));
    CFileOGG reference;
    ASSERT_EQ(reference.OpenMemory(good.data(), good.size()), 0);
    const std::vector<uint8_t> pcm = readWhole(reference);
    const uint64_t frames = pcm.size() / 4;
    const struct {
        uint64_t granule;
        bool knownAtOpen;
    } cases[] = {{0x7FFFFFFFFFFFFFFFull, true}, {frames * 1000000, true}, {frames * 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.granule);
        const std::vector<uint8_t> lying = WithLastGranule(good, c.granule);
        CFileOGG r;
        ASSERT_EQ(r.OpenMemory(lying.data(), lying.size()), 0);
        if (c.knownAtOpen) {
            EXPECT_LE(r.length, pcm.size() + 8192 * 4);
        }
        std::vector<uint8_t> out(pcm.size() + 65536, 0xEE);
        const uint32_t got = r.Read(out.data(), static_cast<uint32_t>(out.size()), false);
        // A wrong end position may let the last block decode in full (up to 8192 frames).
        EXPECT_GE(got, pcm.size());
        EXPECT_LE(got, pcm.size() + 8192 * 4);
        EXPECT_EQ(r.length, got);
        EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), out.begin()));
        EXPECT_TRUE(std::all_of(out.begin() + got, out.end(), [](uint8_t b) { return b == 0; }));
    }
}

// Reading in pieces with loop: the data from the start again right after its end,
// no silence at the seam; without loop, the real bytes and then zeros.
TEST(SoundReaders, LoopingReadsContinueFromTheStartWithoutAGap) {
    for (const char* name : {"ogg_c2_44100.ogg", "wav_s16_22050.wav"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<CFileSND> r = sndMakeReader(name);
        ASSERT_EQ(r->Open(Fixture(name).c_str()), 0);
        std::vector<uint8_t> once = readWhole(*r);
        r->Rewind();
        std::vector<uint8_t> looped;
        const uint32_t piece = 3000; // not a divisor of the length: seams fall inside pieces
        while (looped.size() < 2 * once.size() + piece) {
            std::vector<uint8_t> buf(piece);
            ASSERT_EQ(r->Read(buf.data(), piece, true), piece);
            looped.insert(looped.end(), buf.begin(), buf.end());
        }
        for (size_t i = 0; i < looped.size(); ++i) {
            ASSERT_EQ(looped[i], once[i % once.size()]) << "byte " << i;
        }
        r->Rewind();
        std::vector<uint8_t> tail(once.size() + 100, 0xEE);
        EXPECT_EQ(r->Read(tail.data(), static_cast<uint32_t>(tail.size()), false), once.size());
        EXPECT_TRUE(std::equal(once.begin(), once.end(), tail.begin()));
        EXPECT_TRUE(std::all_of(tail.begin() + static_cast<long>(once.size()), tail.end(),
                                [](uint8_t b) { return b == 0; }));
    }
}

TEST(SoundReaders, WavReadsContinueWhereTheLastOneStopped) {
    CFileWAV r;
    ASSERT_EQ(r.Open(Fixture("wav_m16_44100.wav").c_str()), 0);
    std::vector<uint8_t> whole = readWhole(r);
    r.Rewind();
    std::vector<uint8_t> a(100), b(100);
    EXPECT_EQ(r.Read(a.data(), 100, false), 100u);
    EXPECT_EQ(r.Read(b.data(), 100, false), 100u);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), whole.begin()));
    EXPECT_TRUE(std::equal(b.begin(), b.end(), whole.begin() + 100));
    // 8-bit data ends in 8-bit silence (128), not in a full negative swing.
    CFileWAV r8;
    ASSERT_EQ(r8.Open(Fixture("wav_m8_22050.wav").c_str()), 0);
    std::vector<uint8_t> out(r8.length + 10);
    EXPECT_EQ(r8.Read(out.data(), static_cast<uint32_t>(out.size()), false), r8.length);
    EXPECT_EQ(out.back(), 128);
}
