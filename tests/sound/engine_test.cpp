// The sound engine on the mixer alone: scales, effects, instances, events, focus.
#include <cmath>

#include "sound/sound.h"
#include "sound_test_support.h"

using namespace soundtest;

// The table pins the volume curve in hundredths of a decibel, with 0 and anything below it giving
// -10000 and 1 and above giving 0. The pan cases agree with Pan(p) being -Vol(1 - p) for p >= 0
// and Vol(1 + p) for p < 0: for example, Pan(0.5) is 512, the negation of Vol(0.5).
TEST(SoundScales, VolAndPanFollowTheDeviceCurve) {
    const std::pair<float, int> vol[] = {{0.0f, -10000},  {1.0f, 0},    {0.1f, -1973},
                                         {0.25f, -1093},  {0.5f, -512}, {0.75f, -208},
                                         {-1.0f, -10000}, {2.0f, 0}};
    for (auto [v, want] : vol)
        EXPECT_EQ(Vol(v), want) << v;
    EXPECT_EQ(Pan(0.0f), 0);
    EXPECT_EQ(Pan(0.5f), 512); // to the right: the left side is attenuated
    EXPECT_EQ(Pan(-0.5f), -512);
    EXPECT_EQ(Pan(1.0f), 10000);
    EXPECT_EQ(Pan(-0.9f), Vol(0.1f));
}

namespace {

class Engine : public EngineTest {
protected:
    // A short effect: 100 frames of a constant 1000 on both channels.
    std::string Effect(const char* name = "click.wav", int frames = 100) {
        // The vector holds interleaved stereo, two samples per frame, so frames * 2 values of
        // 1000.
        return WriteWav(name, std::vector<int16_t>(static_cast<size_t>(frames) * 2, 1000));
    }
};

} // namespace

// Two plays that overlap by 50 frames add their samples, 1000 + 1000. By the last Render both have
// passed their 100 frames: the first has played 200 and the copy 150, so sndCollect finds both
// finished.
TEST_F(Engine, PlayOfAFileLoadsItOnceAndPlaysCopies) {
    std::string file = Effect();
    CSound* first = sndPlay(file.c_str(), SNDTYPE_SOUND);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sndFind(file.c_str()), first); // kept as the source of later plays
    EXPECT_FALSE(first->Has(sndflag::kAuto));
    EXPECT_TRUE(sndIsPlaying(first));
    Render(50);
    CSound* second = sndPlay(file.c_str(), SNDTYPE_SOUND);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->Has(sndflag::kAuto));
    std::vector<int16_t> out = Render(50);
    EXPECT_NEAR(out[0], 2000, 1); // both overlap
    Render(100);
    sndCollect(); // the finished copy goes, the source stays
    EXPECT_EQ(sndFind(file.c_str()), first);
    EXPECT_NE(Log().find("IsPlay"), 0u); // sndDBGOut below writes the list
    sndDBGOut();
    std::string log = Log();
    EXPECT_NE(log.find("sndDBGOut() - START"), std::string::npos);
    // The dump lists only the loaded source, now stopped (IsPlay=0), and no second entry, because
    // the collected kAuto copy has left the list.
    EXPECT_NE(log.find("SoundLib[0]\nname=" + file +
                       "\nsndMode=SNDTYPE_SOUND\nbQuant=0\nbAuto=0\nIsPlay=0\n"),
              std::string::npos);
    EXPECT_EQ(log.find("SoundLib[1]"), std::string::npos);
}

TEST_F(Engine, BadFilesGiveNoSoundAndAWarning) {
    // A RIFF tag followed by two bytes is a header cut short. The missing .ogg and the .mp3
    // extension fail for other reasons but give the same warning and null result.
    std::string broken = WriteFile("broken.wav", {'R', 'I', 'F', 'F', 0, 0});
    for (std::string name : {broken, std::string("missing.ogg"), std::string("music.mp3")}) {
        EXPECT_EQ(sndPlay(name.c_str(), SNDTYPE_SOUND), nullptr) << name;
        EXPECT_EQ(sndInstance(name.c_str(), SNDTYPE_SOUND), nullptr) << name;
        EXPECT_NE(Log().find("cannot read sound file (" + name + ")"), std::string::npos) << name;
    }
    EXPECT_EQ(sndPlay("", SNDTYPE_SOUND), nullptr);
}

TEST_F(Engine, ScriptLoopIsIgnoredByPlayAndTheOnceFlagHolds) {
    // The file is 1000 frames long, so Render(1001) runs it past its end. The non-looping instance
    // has then stopped even though its source carries kLoop.
    std::string file = Effect("loop.wav", 1000);
    CSound* src = CreateSoundDX(file.c_str(), SNDTYPE_SOUND);
    src->SetName("ambient");
    src->Set(sndflag::kLoop, true);
    CSound* i = sndPlay("ambient", SNDTYPE_SOUND);
    ASSERT_NE(i, nullptr);
    EXPECT_FALSE(i->Has(sndflag::kLoop));
    Render(1001);
    EXPECT_FALSE(sndIsPlaying(i));

    // With kOnce set, play hands back the source itself rather than a copy. A second play while it
    // sounds gives nullptr, and play works again once it has ended.
    src->Set(sndflag::kOnce, true);
    EXPECT_EQ(sndPlay("ambient", SNDTYPE_SOUND), src); // once: the sound itself plays
    EXPECT_EQ(sndPlay("ambient", SNDTYPE_SOUND), nullptr);
    Render(1001);
    EXPECT_EQ(sndPlay("ambient", SNDTYPE_SOUND), src);
}

TEST_F(Engine, MutedTypeStartsNothingButMusicPlaysOn) {
    std::string file = Effect();
    // Music is started before sound effects are muted, which shows that muting one type leaves the
    // other playing.
    CSound* music = CreateSoundDX(WriteWav("m.wav", CountingFrames(5000)).c_str(), SNDTYPE_MUSIC);
    sndStart(music, 1);
    sndSetTypeVolume(0.005f, SNDTYPE_SOUND);
    EXPECT_EQ(sndPlay(file.c_str(), SNDTYPE_SOUND), nullptr);
    EXPECT_EQ(sndFind(file.c_str()), nullptr); // not even loaded
    EXPECT_TRUE(sndIsPlaying(music));
    sndSetTypeVolume(0.5f, SNDTYPE_MUSIC);
    std::vector<int16_t> out = Render(1);
    // The first counting frame holds 1 (frame 300 holds 301 below). The expected value is that 1
    // scaled by the music type's new volume, applied from the very next rendered frame.
    EXPECT_NEAR(out[0], 1 * std::pow(10.0, Vol(0.5f) / 2000.0), 1.0);
}

TEST_F(Engine, InstancesCarryPanFactorAndVolume) {
    CSound* src = CreateSoundDX(Effect().c_str(), SNDTYPE_SOUND);
    // The source's pan of 0.5 acts as a factor that instances keep. Setting the instance's pan to
    // 1 therefore gives an effective pan of 0.5.
    static_cast<CSoundDX*>(src)->pan = 0.5f;
    sndSetVolume(src, 0.5f);
    CSound* i = sndInstance(src->name, SNDTYPE_SOUND);
    ASSERT_NE(i, nullptr);
    EXPECT_FALSE(i->Has(sndflag::kAuto));
    sndSetPan(i, 1.0f); // position 1 scaled by the factor 0.5
    sndStart(i, 0);
    std::vector<int16_t> out = Render(1);
    const double g = std::pow(10.0, Vol(0.5f) / 2000.0);
    // As a worked case, g is 10^(-512/2000), about 0.555. The left channel is then about 1000 *
    // 0.555 * 0.555, or 308, and the right about 555.
    EXPECT_NEAR(out[0], 1000 * g * std::pow(10.0, -Pan(0.5f) / 2000.0), 1.0);
    EXPECT_NEAR(out[1], 1000 * g, 1.0);
    EXPECT_EQ(sndInstance("", SNDTYPE_SOUND), nullptr);
}

TEST_F(Engine, EventVariantsAreChosenEvenlyAndOnceWaits) {
    CSoundEvent* ev = CreateSoundEvent("steps", SNDTYPE_SOUND);
    const char* names[] = {"a.wav", "b.wav", "c.wav"};
    for (int k = 0; k < 3; ++k)
        ev->variants[static_cast<size_t>(k)] =
            CreateSoundDX(Effect(names[k], 10).c_str(), SNDTYPE_SOUND);
    ev->SetVariantCount(3);
    int count[3] = {};
    // Over 3000 draws, each of the three variants should come up near 1000 times, within 100.
    for (int n = 0; n < 3000; ++n) {
        CSound* i = sndInstantiate(ev);
        ASSERT_NE(i, nullptr);
        for (int k = 0; k < 3; ++k)
            count[k] += std::string(i->name).ends_with(names[k]);
        sndFree(i);
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(count[k], 1000, 100) << names[k];

    // The first choices of the generator from its start value, by the stated formula.
    sndResetForTests();
    sndInitWithoutOutput(false);
    ev = CreateSoundEvent("steps", SNDTYPE_SOUND);
    for (int k = 0; k < 3; ++k) {
        CSound* v = CreateSoundDX(Effect(names[k], 10).c_str(), SNDTYPE_SOUND);
        v->Set(sndflag::kOnce, true);
        ev->variants[static_cast<size_t>(k)] = v;
    }
    ev->SetVariantCount(3);
    uint32_t seed = 125423;
    seed = seed * 214013u + 2531011u;
    // As a worked trace, the seed becomes 1074879734 and its bits 16 to 30 give 16401. Then 3 *
    // 16401 = 49203, and 49203 >> 15 = 1, so the first play picks b.wav.
    const int first = static_cast<int>((3u * ((seed >> 16) & 0x7FFF)) >> 15);
    CSound* i = sndPlay("steps", SNDTYPE_SOUND);
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(std::string(i->name).ends_with(names[first]));
    EXPECT_EQ(sndPlay("steps", SNDTYPE_SOUND), nullptr); // once: its last instance still plays
    Render(20);
    // The variants are 10 frames long, so after 20 frames the earlier instance has ended and the
    // event plays again.
    EXPECT_NE(sndPlay("steps", SNDTYPE_SOUND), nullptr);
}

TEST_F(Engine, FocusLossPausesAndRegainResumesWhereItPaused) {
    CSound* a = CreateSoundDX(WriteWav("a.wav", CountingFrames(1000)).c_str(), SNDTYPE_SOUND);
    CSound* ended = CreateSoundDX(Effect("short.wav", 10).c_str(), SNDTYPE_SOUND);
    sndStart(a, 0);
    sndStart(ended, 0);
    // After 300 frames the 10-frame sound has ended, so the focus loss below flags only a.
    Render(300);
    sndActivate(false);
    EXPECT_TRUE(a->Has(sndflag::kPausedByFocus));
    EXPECT_FALSE(ended->Has(sndflag::kPausedByFocus));
    EXPECT_FALSE(sndIsPlaying(a));
    EXPECT_EQ(Render(10)[0], 0);
    sndActivate(true);
    EXPECT_FALSE(a->Has(sndflag::kPausedByFocus));
    EXPECT_EQ(Render(1)[0], 301); // frame 300 of the counting file
    EXPECT_FALSE(sndIsPlaying(ended));

    // A fade running at the focus loss waits with its sound and then goes on.
    sndFade(a, kSndFadeIn, nullptr);
    for (int i = 0; i < 5; ++i)
        sndServicePass();
    sndActivate(false);
    for (int i = 0; i < 30; ++i)
        sndServicePass();
    // Five 50 ms passes used 250 ms of the 1000 ms fade, which leaves 750. The 30 passes made
    // while focus was lost took nothing from it.
    EXPECT_EQ(static_cast<CSoundDX*>(a)->fadeTimer, 750);
    sndActivate(true);
    // 750 / 50 = 15 passes finish the fade, which clears its mode and the kQuant flag.
    for (int i = 0; i < 15; ++i)
        sndServicePass();
    EXPECT_EQ(a->FadeMode(), 0);
    EXPECT_FALSE(a->Has(sndflag::kQuant));
}

TEST_F(Engine, FadesTakeOneSecondInFiftyMillisecondSteps) {
    CSound* s = CreateSoundDX(Effect("long.wav", 80000).c_str(), SNDTYPE_SOUND);
    sndSetVolume(s, 1.0f);
    int calls = 0;
    // The callback is a lambda with no captures so that it can convert to a plain function
    // pointer. The counter it bumps must therefore be reached through a static.
    static int* counter;
    counter = &calls;
    sndFade(s, kSndFadeIn, [] { ++*counter; });
    sndStart(s, 1);
    EXPECT_EQ(Render(1)[0], 0); // a fade in starts silent
    for (int step = 1; step < 20; ++step) {
        sndServicePass();
        std::vector<int16_t> out = Render(1);
        // After pass k the volume is the curve at k * 50 / 1000 of the sound's own volume 1.0. The
        // callback runs only on the twentieth pass.
        EXPECT_NEAR(out[0], 1000 * std::pow(10.0, Vol(step * 50 / 1000.0f) / 2000.0), 1.0) << step;
        EXPECT_EQ(calls, 0);
    }
    sndServicePass();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s->FadeMode(), 0);
    EXPECT_FALSE(s->Has(sndflag::kQuant));
    EXPECT_EQ(Render(1)[0], 1000); // ends at the sound's own volume

    sndFade(s, kSndFadeOutStop, nullptr);
    for (int step = 1; step < 20; ++step)
        sndServicePass();
    EXPECT_TRUE(sndIsPlaying(s));
    sndServicePass();
    EXPECT_FALSE(sndIsPlaying(s));
    // After a fade out with stop, the sound starts again at its set volume, not at the faded
    // level.
    sndStart(s, 0); // a faded-out sound starts again at its volume
    EXPECT_EQ(Render(1)[0], 1000);
}

TEST_F(Engine, FreeingAnEventFreesItsVariantsAndNullIsAccepted) {
    CSoundEvent* ev = CreateSoundEvent("e", SNDTYPE_SOUND);
    CSound* v = CreateSoundDX(Effect().c_str(), SNDTYPE_SOUND);
    ev->variants[0] = v;
    ev->SetVariantCount(1);
    CSoundEvent* other = CreateSoundEvent("f", SNDTYPE_SOUND);
    // Both events share one variant, so freeing the first frees the sound the second still points
    // to.
    other->variants[0] = v;
    other->SetVariantCount(1);
    const std::string variantName = v->name;
    sndFree(ev);
    EXPECT_EQ(sndFind("e"), nullptr);
    EXPECT_EQ(sndFind(variantName.c_str()), nullptr);
    EXPECT_EQ(sndInstantiate(other), nullptr); // its variant is gone: nothing to play
    sndFree(other);
    // Each call on a null sound must do nothing. The queries give false, an empty name or nullptr.
    sndStart(nullptr, 1);
    sndStop(nullptr);
    sndPause(nullptr);
    sndSetVolume(nullptr, 1);
    sndSetPan(nullptr, 1);
    sndFade(nullptr, 1, nullptr);
    EXPECT_FALSE(sndIsPlaying(nullptr));
    EXPECT_STREQ(sndName(nullptr), "");
    EXPECT_EQ(sndInstantiate(nullptr), nullptr);
}

TEST(SoundSilent, WithoutADeviceSoundsAreListedButSilent) {
    sndResetForTests();
    // The environment variable is set before sndInit so that initialisation picks the dummy
    // driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1); // the dummy driver counts as no device
    sndInit(nullptr);
    CSound* s = CreateSoundDX("data/sounds/none-such.wav", SNDTYPE_SOUND);
    ASSERT_NE(s, nullptr);
    // With no device the sound is still created and listed, but it has no buffer (0), even for a
    // file that does not exist.
    EXPECT_EQ(static_cast<CSoundDX*>(s)->buffer, 0);
    EXPECT_NE(sndPlay("data/sounds/none-such.wav", SNDTYPE_SOUND), nullptr);
    EXPECT_FALSE(sndIsPlaying(s));
    sndFade(s, kSndFadeIn, nullptr);
    // Shutting down empties the list, so the name is no longer found.
    sndDone();
    EXPECT_EQ(sndFind("data/sounds/none-such.wav"), nullptr);
}
