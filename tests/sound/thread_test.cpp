// The real sound thread against the main thread (run under ThreadSanitizer by
// scripts/test): starts, stops, fades and frees while streams play.
#include <thread>

#include "sound/music.h"
#include "sound/sound.h"
#include "sound_test_support.h"

using namespace soundtest;

TEST(SoundThread, MainThreadWorksTheListWhileStreamsPlay) {
    InTempDir cwd;
    sndResetForTests();
    errSetLogFolder(TempDir().c_str());
    sndInitWithoutOutput(true);
    const std::string file = WriteWav("thread.wav", CountingFrames(60000));
    const std::string effect = WriteWav("fx.wav", std::vector<int16_t>(400, 700));
    const std::string tracks[] = {LocalFixture("ogg_c2_44100.ogg"),
                                  LocalFixture("ogg_c1_48000.ogg")};
    std::atomic<bool> done{false};
    // Plays the part of the device: consumes the rings as time goes by.
    std::thread device([&] {
        std::vector<int16_t> out(2 * 441);
        while (!done) {
            audioRender(out.data(), 441);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    for (int round = 0; round < 40; ++round) {
        CSound* s = CreateSoundDX(file.c_str(), SNDTYPE_MUSIC);
        ASSERT_NE(s, nullptr);
        sndStart(s, round % 2);
        sndFade(s, round % 3 == 0 ? kSndFadeOutStop : kSndFadeIn, nullptr);
        sndPlay(effect.c_str(), SNDTYPE_SOUND);
        PlayMusic(round % 2 ? tracks[0].c_str() : tracks[1].c_str(), true);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        CSound* copy = sndInstantiate(s);
        sndStart(copy, 1);
        sndSetTypeVolume(0.1f * static_cast<float>(round % 10), SNDTYPE_MUSIC);
        sndActivate(round % 4 != 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sndStop(s);
        sndFree(copy);
        if (round % 2) sndFree(s);
        sndCollect();
    }
    sndDone(); // the thread ends before any sound is freed
    done = true;
    device.join();
    EXPECT_FALSE(MusicIsPlaying());
}
