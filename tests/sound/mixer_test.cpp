// The software mixer, rendered by hand: samples, volume and pan, duplicates,
// formats and resampling, ring positions.
#include <cmath>

#include "platform/audio.h"
#include "sound_test_support.h"

namespace {

class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        audioClose();
        ASSERT_TRUE(audioOpen(AudioOutput::kNone));
    }
    void TearDown() override { audioClose(); }

    static int Buffer(const std::vector<int16_t>& samples, int channels = 2, int rate = 44100) {
        auto bytes = static_cast<uint32_t>(samples.size() * 2);
        int id = audioCreateBuffer({channels, rate, 16}, bytes);
        audioWrite(id, 0, samples.data(), bytes);
        return id;
    }
    static std::vector<int16_t> Render(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        audioRender(out.data(), frames);
        return out;
    }
};

} // namespace

TEST_F(Mixer, StaticBufferPlaysItsSamplesAtVolumeAndPan) {
    const std::vector<int16_t> src = {1000, -2000, 3000, -4000, 20000, -20000};
    struct Case {
        int volume, pan;
    };
    for (Case c : {Case{0, 0}, Case{-600, 0}, Case{0, 1200}, Case{-300, -2500}, Case{0, 10000},
                   Case{-10000, 0}}) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        int id = Buffer(src);
        audioSetVolume(id, c.volume);
        audioSetPan(id, c.pan);
        audioPlay(id, false);
        std::vector<int16_t> out = Render(5);
        double g = c.volume <= -10000 ? 0.0 : std::pow(10.0, c.volume / 2000.0);
        double gl = g * (c.pan > 0 ? std::pow(10.0, -c.pan / 2000.0) : 1.0);
        double gr = g * (c.pan < 0 ? std::pow(10.0, c.pan / 2000.0) : 1.0);
        if (c.pan == 10000) gl = 0;
        for (int f = 0; f < 3; ++f) {
            EXPECT_NEAR(out[2 * f], src[2 * f] * gl, 1.0);
            EXPECT_NEAR(out[2 * f + 1], src[2 * f + 1] * gr, 1.0);
        }
        EXPECT_EQ(out[6], 0); // played once: silence after the end
        EXPECT_FALSE(audioIsPlaying(id));
        EXPECT_EQ(audioGetPosition(id), 0u); // ready to play again from the start
        audioRelease(id);
    }
}

TEST_F(Mixer, DuplicateSharesSamplesAndOverlapsItsSource) {
    std::vector<int16_t> src;
    for (int i = 0; i < 8; ++i)
        src.insert(src.end(), {static_cast<int16_t>(100 * (i + 1)), 0});
    int a = Buffer(src);
    audioSetVolume(a, -2000); // duplicates start with the source's settings
    int b = audioDuplicate(a);
    ASSERT_NE(b, 0);
    audioSetVolume(a, 0);
    audioPlay(a, false);
    Render(4); // the source is half way when its copy starts
    audioPlay(b, false);
    std::vector<int16_t> out = Render(4);
    for (int f = 0; f < 4; ++f)
        EXPECT_NEAR(out[2 * f], src[2 * (f + 4)] + src[2 * f] * 0.1, 1.0);
    audioRelease(a); // the copy keeps the shared memory alive
    out = Render(4);
    for (int f = 0; f < 4; ++f)
        EXPECT_NEAR(out[2 * f], src[2 * (f + 4)] * 0.1, 1.0);
}

TEST_F(Mixer, FormatsAreConvertedAndResampled) {
    // 8-bit unsigned mono at 22050 Hz: each source frame covers two output frames.
    uint8_t mono8[4] = {128 + 64, 128 - 64, 128, 255};
    int id = audioCreateBuffer({1, 22050, 8}, 4);
    audioWrite(id, 0, mono8, 4);
    audioPlay(id, false);
    std::vector<int16_t> out = Render(3);
    EXPECT_EQ(out[0], 64 * 256);
    EXPECT_EQ(out[1], 64 * 256); // mono goes to both channels
    EXPECT_EQ(out[2], 0);        // half way between +64 and -64
    EXPECT_EQ(out[4], -64 * 256);
    EXPECT_EQ(audioCreateBuffer({6, 44100, 16}, 1200), 0); // unsupported layouts are refused
    EXPECT_EQ(audioCreateBuffer({2, 44100, 24}, 1200), 0);
    EXPECT_EQ(audioCreateBuffer({2, 44100, 16}, 0), 0);
}

TEST_F(Mixer, LoopingRingWrapsAndReportsItsCursor) {
    std::vector<int16_t> src = {1, 1, 2, 2, 3, 3, 4, 4};
    int id = Buffer(src);
    audioPlay(id, true);
    std::vector<int16_t> out = Render(6);
    const int16_t expect[] = {1, 2, 3, 4, 1, 2};
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(out[2 * f], expect[f]);
    EXPECT_EQ(audioGetPosition(id), 8u); // frame 2 of 4, in bytes
    audioStop(id);
    Render(3);
    EXPECT_EQ(audioGetPosition(id), 8u); // a stopped buffer keeps its place
    audioSetPosition(id, 4);
    audioPlay(id, true);
    EXPECT_EQ(Render(1)[0], 2);
    EXPECT_FALSE(audioIsLost(id));
}

TEST_F(Mixer, LoudSumsAreClipped) {
    int a = Buffer({30000, -30000});
    int b = audioDuplicate(a);
    audioPlay(a, false);
    audioPlay(b, false);
    std::vector<int16_t> out = Render(1);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
}
