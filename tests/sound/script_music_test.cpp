// The sound script and music cross-fades.
#include <fstream>

#include "sound/music.h"
#include "sound/script.h"
#include "sound/sound.h"
#include "sound_test_support.h"

using namespace soundtest;

namespace {

// Each case runs in its own scratch folder with the engine reset and opened on the mixer alone, so
// the script's relative file names resolve there.
class Script : public EngineTest {};

} // namespace

TEST_F(Script, SectionsBecomeSoundsAndEventsWithDefaultsFromMain) {
    WriteWav("door.wav", std::vector<int16_t>(200, 1000));
    WriteWav("step.wav", std::vector<int16_t>(200, 500));
    const std::string ini = "sounds.ini";
    // "main" supplies defaults (maxvolume 0.5, no loop), "steps" lists three variants by section
    // name, and "gone" names a file that is never written.
    std::ofstream(ini) << "[main]\nmaxvolume=0.5\nloop=0\n"
                       << "[door]\nname=door.wav\nloop=1\nonce=1\npan=0.5\nmaxvolume=0.75\n"
                       << "[steps]\nname0=step\nname1=gone\nname2=door\n"
                       << "[step]\nname=step.wav\n"
                       << "[gone]\nname=nothing-here.wav\n";
    LoadSoundScript(ini.c_str());
    // The section is written "door" but looked up as "DOOR", so the lookup must ignore case.
    auto* door = static_cast<CSoundDX*>(sndFind("DOOR"));
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->Has(sndflag::kLoop));
    EXPECT_TRUE(door->Has(sndflag::kOnce));
    EXPECT_FLOAT_EQ(door->pan, 0.5f);
    EXPECT_FLOAT_EQ(door->volume, 0.75f);
    auto* step = static_cast<CSoundDX*>(sndFind("step"));
    ASSERT_NE(step, nullptr);
    EXPECT_FLOAT_EQ(step->maxVolume, 0.5f); // from "main"
    EXPECT_FALSE(step->Has(sndflag::kLoop));
    auto* steps = dynamic_cast<CSoundEvent*>(sndFind("steps"));
    ASSERT_NE(steps, nullptr);
    // Three names are listed, and only "gone" fails to load, which leaves two variants.
    ASSERT_EQ(steps->VariantCount(), 2); // the variant without a file is left out
    EXPECT_EQ(steps->variants[0], step);
    EXPECT_EQ(steps->variants[1], door); // shared, made once
    EXPECT_EQ(sndFind("gone"), nullptr);
    // The check matches the logged warning text exactly, so any change to that message must be
    // made here too.
    EXPECT_NE(
        Log().find("WARNING: CreateSoundDXScript() not found file (gone) in scrpit (" + ini + ")"),
        std::string::npos);
    // Twenty plays exercise the variant choice; a null result is tolerated, and each played sound
    // is stopped so that only the door sounds in the render below.
    for (int i = 0; i < 20; ++i) {
        CSound* played = sndPlay("steps", SNDTYPE_SOUND);
        if (played) sndStop(played);
    }
    // Panned by its factor at the fixed position 1: the left side is attenuated.
    sndStart(door, 0);
    // Render(1) returns one stereo frame, with left at index 0 and right at index 1.
    std::vector<int16_t> out = Render(1);
    EXPECT_LT(out[0], out[1]);
}

namespace {

class Music : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        a = LocalFixture("ogg_c2_44100.ogg");
        b = LocalFixture("ogg_c1_22050.ogg");
    }
    std::string a, b;
    // Each Period renders 2205 frames (50 ms at 44100 Hz) and then runs one service pass, so n
    // periods make n × 50 ms.
    static void Periods(int n) {
        for (int i = 0; i < n; ++i)
            Period();
    }
};

} // namespace

TEST_F(Music, SameTrackDoesNothingAndAnotherFadesOutThenIn) {
    PlayMusic(a.c_str(), true);
    CSound* first = sndState().music;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FadeMode(), kSndFadeIn);
    Periods(10);
    PlayMusic(a.c_str(), true);
    EXPECT_EQ(sndState().music, first);
    // Asking again for the playing track keeps the fade timer where the first ten periods left it.
    EXPECT_EQ(static_cast<CSoundDX*>(first)->fadeTimer, 500); // the fade in goes on untouched
    Periods(10);
    EXPECT_EQ(first->FadeMode(), 0);

    PlayMusic(b.c_str(), true);
    EXPECT_EQ(first->FadeMode(), kSndFadeOutStop);
    CSound* next = sndState().pendingMusic;
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(sndIsPlaying(next));
    // The fade out lasts 20 periods: the old track still plays after 19, and the pending one takes
    // over on the 20th.
    Periods(19);
    EXPECT_TRUE(sndIsPlaying(first));
    EXPECT_EQ(sndState().music, first);
    Periods(1);
    EXPECT_FALSE(sndIsPlaying(first));
    EXPECT_EQ(sndState().music, next);
    EXPECT_TRUE(sndIsPlaying(next));
    EXPECT_EQ(next->FadeMode(), kSndFadeIn);
    EXPECT_TRUE(MusicIsPlaying());
    Periods(20);
    EXPECT_EQ(next->FadeMode(), 0);
    EXPECT_TRUE(MusicIsPlaying());
    StopMusic();
    EXPECT_FALSE(MusicIsPlaying());
}

TEST_F(Music, AfterATrackEndsAnyNameStartsOneAndCopiesAreFreed) {
    PlayMusic(a.c_str(), false);
    Periods(30); // 0.3 s of music: over
    EXPECT_FALSE(MusicIsPlaying());
    PlayMusic(b.c_str(), false);
    EXPECT_TRUE(MusicIsPlaying());
    Periods(30);
    EXPECT_FALSE(MusicIsPlaying());
    // Switching tracks again and again keeps the list small: copies of a track go
    // when the track is replaced.
    for (int i = 0; i < 10; ++i) {
        PlayMusic(i % 2 ? a.c_str() : b.c_str(), false);
        Periods(30);
    }
    int listed = 0;
    for (auto& s : sndState().list)
        listed += s != nullptr;
    // After ten switches, at most three sounds may remain listed.
    EXPECT_LE(listed, 3);
    // A stopped track asked for again starts again.
    CSound* current = sndState().music;
    // A null name re-requests the current track, which has stopped, and restarts it without
    // loading anything.
    PlayMusic(nullptr, true);
    EXPECT_EQ(sndState().music, current);
    EXPECT_TRUE(MusicIsPlaying());
}

TEST_F(Music, UnknownNamesPlayNothing) {
    PlayMusic("no-such-section", true);
    EXPECT_EQ(sndState().music, nullptr);
    EXPECT_FALSE(MusicIsPlaying());
    // A null name yields no sound.
    EXPECT_EQ(LoadMusic(nullptr), nullptr);
}
