// Streamed sounds through the 128 KiB ring, refilled by the service pass.
#include "sound/file_ogg.h"
#include "sound/file_snd.h"
#include "sound/sound.h"
#include "sound_test_support.h"

using namespace soundtest;

namespace {

class Stream : public EngineTest {
protected:
    // Renders service periods until the sound stops (or a limit), collecting the
    // left channel; returns the number of periods it played.
    static int PlayOut(CSound* s, std::vector<int16_t>& left, int limit) {
        int periods = 0;
        while (sndIsPlaying(s) && periods < limit) {
            std::vector<int16_t> out = Period();
            for (size_t i = 0; i < out.size(); i += 2)
                left.push_back(out[i]);
            ++periods;
        }
        return periods;
    }
};

constexpr int kFrames = 100000; // 400000 bytes: three rings and a bit

} // namespace

TEST_F(Stream, PlaysTheFileEndToEndWithNoGapAndNoRepeat) {
    CSound* s = CreateSoundDX(WriteWav("long.wav", CountingFrames(kFrames)).c_str(), SNDTYPE_MUSIC);
    ASSERT_NE(s, nullptr);
    auto* dx = static_cast<CSoundDX*>(s);
    ASSERT_TRUE(dx->stream);
    sndStart(s, 0);
    std::vector<int16_t> left;
    int periods = PlayOut(s, left, 200);
    ASSERT_GE(left.size(), static_cast<size_t>(kFrames));
    for (int i = 0; i < kFrames; ++i)
        ASSERT_EQ(left[static_cast<size_t>(i)], i % 20000 + 1) << "frame " << i;
    // Stopped no later than one pass after the last real sample; silence until then.
    EXPECT_LE(static_cast<int>(left.size()) - kFrames, 2205);
    EXPECT_EQ(periods, (kFrames + 2204) / 2205);
    for (size_t i = kFrames; i < left.size(); ++i)
        EXPECT_EQ(left[i], 0);
    EXPECT_FALSE(s->Has(sndflag::kQuant));
    // Stopped means primed again: the next start begins at the beginning.
    sndStart(s, 0);
    EXPECT_EQ(Render(1)[0], 1);
}

TEST_F(Stream, LoopingStreamRunsOnFromItsStart) {
    for (int frames : {kFrames, 5000}) { // longer and shorter than the ring
        SCOPED_TRACE(frames);
        CSound* s =
            CreateSoundDX(WriteWav("loop.wav", CountingFrames(frames)).c_str(), SNDTYPE_MUSIC);
        ASSERT_NE(s, nullptr);
        sndStart(s, 1);
        std::vector<int16_t> left;
        PlayOut(s, left, 2 * kFrames / 2205 + 3);
        EXPECT_TRUE(sndIsPlaying(s));
        for (size_t i = 0; i < left.size(); ++i)
            ASSERT_EQ(left[i], static_cast<int>(i % static_cast<size_t>(frames)) % 20000 + 1) << i;
        sndStop(s);
        sndFree(s);
    }
}

TEST_F(Stream, StreamStoppedMidWayRestartsFromItsBeginning) {
    CSound* s = CreateSoundDX(WriteWav("long.wav", CountingFrames(kFrames)).c_str(), SNDTYPE_MUSIC);
    sndStart(s, 0);
    for (int i = 0; i < 70; ++i)
        Period(); // past the first ring
    sndStop(s);
    EXPECT_FALSE(sndIsPlaying(s));
    sndStart(s, 0);
    std::vector<int16_t> left;
    PlayOut(s, left, 200);
    for (int i = 0; i < kFrames; ++i)
        ASSERT_EQ(left[static_cast<size_t>(i)], i % 20000 + 1) << i;
}

TEST_F(Stream, StreamedCopiesReadTheirOwnStream) {
    std::string file = WriteWav("long.wav", CountingFrames(kFrames));
    CSound* a = CreateSoundDX(file.c_str(), SNDTYPE_MUSIC);
    sndStart(a, 0);
    for (int i = 0; i < 10; ++i)
        Period();
    sndSetVolume(a, 0.0f);
    CSound* b = sndInstantiate(a);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b, a);
    ASSERT_TRUE(static_cast<CSoundDX*>(b)->stream);
    sndSetVolume(b, 1.0f);
    sndStart(b, 0);
    EXPECT_EQ(Render(1)[0], 1);
}

TEST_F(Stream, OggMusicLoopsWithoutSilenceAtTheSeam) {
    const std::string file = LocalFixture("ogg_c2_44100.ogg");
    std::unique_ptr<CFileSND> r = sndMakeReader(file.c_str());
    ASSERT_EQ(r->Open(file.c_str()), 0);
    std::vector<int16_t> pcm(r->length / 2);
    r->Read(pcm.data(), r->length, false);
    const size_t frames = pcm.size() / 2;
    CSound* s = CreateSoundDX(file.c_str(), SNDTYPE_MUSIC);
    ASSERT_NE(s, nullptr);
    sndStart(s, 1);
    std::vector<int16_t> left;
    PlayOut(s, left, 40);
    ASSERT_GT(left.size(), 3 * frames);
    for (size_t i = 0; i < left.size(); ++i)
        ASSERT_EQ(left[i], pcm[2 * (i % frames)]) << i;
}

// An Ogg file whose last granule position lies claims a length its data does not
// have: the sound still ends, as music or as a plain sound, once its data has played.
TEST_F(Stream, OggWithAWrongLengthEndsWithItsData) {
    // Whole pages of a longer file (a file with a single audio page gets its length
    // another way).
    const std::vector<uint8_t> good = WholeOggPages(ReadAll(Fixture("ogg_truncated.ogg")));
    CFileOGG reference;
    ASSERT_EQ(reference.OpenMemory(good.data(), good.size()), 0);
    const uint32_t frames = reference.length / 4;
    const struct {
        uint64_t granule;
        int type;
    } cases[] = {{0x7FFFFFFFFFFFFFFFull, SNDTYPE_SOUND},
                 {0x7FFFFFFFFFFFFFFFull, SNDTYPE_MUSIC},
                 {uint64_t{frames} * 3, SNDTYPE_MUSIC}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "granule " << c.granule << " type " << c.type);
        const std::string file = WriteFile("lying.ogg", WithLastGranule(good, c.granule));
        CSound* s = CreateSoundDX(file.c_str(), c.type);
        ASSERT_NE(s, nullptr);
        sndStart(s, 0);
        std::vector<int16_t> left;
        const int periods = PlayOut(s, left, 400);
        EXPECT_LT(periods, 400);
        // A wrong end position may let the last block decode in full (up to 8192 frames).
        EXPECT_GE(left.size(), frames);
        EXPECT_LE(left.size(), frames + 8192 + 2 * 2205);
        sndFree(s);
    }
}
