/*
 * Exercises the global progress record against the profile store: every stored field saved and
 * loaded back, defaults for missing or out-of-range keys, limits on loaded values and texts,
 * fitting over-long player names, and NewEpisode building a record from the balance files. Each
 * test that touches disk makes its own ProgressFolder, so profile and balance come from
 * kTestBalance and kTestPersonal. An iniRelease before a load makes the files be read again.
 */
#include "game/progress/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress_fixture.h"

namespace {

// Reads a character-array field as a string up to its first terminator.
std::string text(const auto& field) {
    return field.data();
}

// Every field that the profile keeps.
void expectSameStoredFields(const cProgress& a, const cProgress& b) {
    // Derived fields such as tipsPenalty and guestsPerDay are not stored and are checked on their
    // own.
    EXPECT_EQ(a.soundVolume, b.soundVolume);
    EXPECT_EQ(a.musicVolume, b.musicVolume);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.EpizodeGoal, b.EpizodeGoal);
    EXPECT_EQ(a.epizode, b.epizode);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.popularity, b.popularity);
    EXPECT_EQ(a.fake_popularity, b.fake_popularity);
    EXPECT_EQ(text(a.player), text(b.player));
    EXPECT_EQ(text(a.upgrades), text(b.upgrades));
    EXPECT_EQ(text(a.objects), text(b.objects));
    EXPECT_EQ(text(a.maidTrainings), text(b.maidTrainings));
    EXPECT_EQ(text(a.mirraTrainings), text(b.mirraTrainings));
    EXPECT_EQ(text(a.doormanTrainings), text(b.doormanTrainings));
    EXPECT_EQ(text(a.newObjects), text(b.newObjects));
    EXPECT_EQ(text(a.tips), text(b.tips));
    EXPECT_EQ(a.MirraSpeed, b.MirraSpeed);
    EXPECT_EQ(a.maidSpeed, b.maidSpeed);
    EXPECT_EQ(a.doormanSpeed, b.doormanSpeed);
    EXPECT_EQ(a.cleanTime, b.cleanTime);
    EXPECT_EQ(a.wateringTime, b.wateringTime);
    EXPECT_EQ(a.repairTime, b.repairTime);
    EXPECT_EQ(a.photoPrice, b.photoPrice);
}

// Every field differs from the start record and from the base values, and the score is negative,
// so a load that fell back to defaults would fail the comparison.
cProgress filledRecord() {
    cProgress p;
    p.soundVolume = 0.25f;
    p.musicVolume = 0.75f;
    p.money = 1234;
    p.score = -56;
    p.EpizodeGoal = 9000;
    p.epizode = 2;
    p.level = 7;
    p.popularity = 45;
    p.fake_popularity = 10;
    SetProgressText(p.player, "Anna");
    SetProgressText(p.upgrades, "phone_u;news_u;");
    SetProgressText(p.objects, "floor;room_1;coffee;");
    SetProgressText(p.maidTrainings, "maid_speed_2;");
    SetProgressText(p.mirraTrainings, "mirra_speed_2;");
    SetProgressText(p.doormanTrainings, "photo_price_2");
    SetProgressText(p.newObjects, "fountain;");
    SetProgressText(p.tips, "1010");
    p.MirraSpeed = 130;
    p.maidSpeed = 85;
    p.doormanSpeed = 95;
    p.cleanTime = 3500;
    p.wateringTime = 3000;
    p.repairTime = 2500;
    p.photoPrice = 40;
    return p;
}

TEST(Progress, StartOfProgramRecord) {
    ResetProgress();
    const cProgress& p = Progress();
    EXPECT_EQ(text(p.player), "unknown");
    EXPECT_EQ(p.epizode, 1);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.money, 0);
    EXPECT_EQ(text(p.objects), "");
    EXPECT_EQ(text(p.tips), "");
}

TEST(Progress, RoundTripOfEveryStoredField) {
    ProgressFolder folder("progress_round_trip");
    const cProgress saved = filledRecord();
    Progress() = saved;
    SaveProgress();
    ResetProgress();
    iniRelease(); // read back from disk, not from the cache
    LoadProgress("Anna");
    expectSameStoredFields(Progress(), saved);
    // Derived from section 2 of the balance file and from the popularity.
    EXPECT_FLOAT_EQ(Progress().tipsPenalty, 0.5f);
    EXPECT_FLOAT_EQ(Progress().missedTaskPenalty, 0.2f);
    EXPECT_FLOAT_EQ(Progress().flowerDrying, 0.07f);
    EXPECT_FLOAT_EQ(Progress().breakdownRate, 0.03f);
    EXPECT_EQ(Progress().broke_interval, 20000);
    EXPECT_EQ(Progress().guestsPerDay, 9);

    // Keys are stored as group_key, as maid_spped and main_player show, and the player's values
    // sit under [Anna].
    const std::string text = folder.ProfileText();
    EXPECT_NE(text.find("maid_spped=85"), std::string::npos); // the maid's key as spelled
    EXPECT_EQ(text.find("maid_speed="), std::string::npos);
    EXPECT_NE(text.find("main_player=Anna"), std::string::npos); // in the settings section
    EXPECT_NE(text.find("[Anna]"), std::string::npos);
}

TEST(Progress, MissingAndOutOfRangeKeysReadAsDefaults) {
    ProgressFolder folder("progress_defaults");
    prfSelect("Bob");
    // Written straight into Bob's section to lie outside the ranges LoadProgress accepts; the
    // level and money already in the record are overwritten by the load, not kept.
    prfSetInt("main", "money", 2000000); // outside -1048575..1048575
    prfSetFloat("main", "mus", 1.5f);    // outside 0..1
    prfSetInt("main", "epizode", 1);
    Progress().level = 5;
    Progress().money = 99;
    LoadProgress("Bob");
    EXPECT_EQ(Progress().level, 1); // no main_level: the first day, never a day 0
    EXPECT_EQ(Progress().money, 0);
    // Sound has no key and music an out-of-range one, so both come back as their defaults, 1.0 and
    // 0.7; the tips penalty is section 1's 25 over 100.
    EXPECT_FLOAT_EQ(Progress().soundVolume, 1.0f);
    EXPECT_FLOAT_EQ(Progress().musicVolume, 0.7f);
    EXPECT_FLOAT_EQ(Progress().tipsPenalty, 0.25f);
}

// A hand-edited or damaged player section: no episode 0 (a black map and days that end
// at once), no staff member who never moves or whose speed wraps its 16 bits.
TEST(Progress, LoadedValuesAreHeldToValidRanges) {
    ProgressFolder folder("progress_ranges");
    prfSelect("Bob");
    // Episode 9 is held to 4, a negative day to 1, negative popularity to 0 and a huge maid speed
    // to INT16_MAX; a negative doorman speed falls back to 90 from the personal upgrade file, and
    // Mirra, with no stored speed, gets 120.
    prfSetInt("main", "epizode", 9);
    prfSetInt("main", "level", -3);
    prfSetInt("main", "popularity", -50);
    prfSetInt("maid", "spped", 100000);
    prfSetInt("doorman", "speed", -4);
    LoadProgress("Bob");
    const cProgress& p = Progress();
    EXPECT_EQ(p.epizode, 4);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.popularity, 0);
    EXPECT_EQ(p.maidSpeed, INT16_MAX);
    EXPECT_EQ(p.doormanSpeed, 90); // the base speed a new episode gives
    EXPECT_EQ(p.MirraSpeed, 120);
}

TEST(Progress, OverlongTextsAreCutToTheirFields) {
    ProgressFolder folder("progress_cut");
    const std::string longList(3000, 'x');
    prfSelect("Cleo");
    prfSetString("upgrades", "objects", longList.c_str());
    prfSetString("upgrades", "TipsString", longList.c_str());
    // A name absent from the profile still becomes the player, cut to 9 characters.
    LoadProgress("A_very_long_player_name");
    EXPECT_EQ(text(Progress().player), "A_very_lo"); // 9 characters
    LoadProgress("Cleo");
    // Lists keep kProgressListChars - 1 characters and tips kTipsChars - 1, leaving room for the
    // terminator.
    EXPECT_EQ(text(Progress().objects), longList.substr(0, kProgressListChars - 1));
    EXPECT_EQ(text(Progress().tips), longList.substr(0, kTipsChars - 1));
    SetProgressText(Progress().newObjects, longList); // setters cut as well
    EXPECT_EQ(text(Progress().newObjects).size(), kProgressListChars - 1);
}

// A hand-edited profile with names longer than the record holds: each such player
// keeps the progress under a fitted name, also when the cut name is another player's.
TEST(Progress, LongPlayerNamesAreFittedWithTheirProgress) {
    ProgressFolder folder("progress_long_names");
    // Alexandrina and Alexandri both cut to Alexandri; the section already fitting keeps it, so
    // Alexandrina becomes Alexandr1, Christopher becomes Christoph, and Bo and the settings
    // section stay.
    folder.folder().Write("user/profile.ini",
                          "[game.ini]\r\nmain_player=alexandrina\r\n"
                          "[Alexandrina]\r\nmain_level=3\r\nmain_epizode=2\r\n"
                          "[Alexandri]\r\nmain_level=5\r\n"
                          "[Christopher]\r\nmain_level=4\r\n[Bo]\r\nmain_level=1\r\n");
    // The store is opened again so it reads the hand-written file rather than the one the fixture
    // began with.
    prfInitAt((folder.folder().path() / "user").c_str());
    FitPlayerNames();
    std::vector<std::string> names;
    for (int i = 0; i < prfCount(); ++i) {
        char name[64] = {};
        prfName(i, name, sizeof name);
        names.emplace_back(name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"game.ini", "Alexandr1", "Alexandri", "Christoph", "Bo"}));
    // The start-up path: the current player read into the record's size, loaded, saved.
    char player[kPlayerNameChars] = {};
    // main_player was written lower-case, yet it now names the fitted section Alexandr1, whose
    // level 3 and episode 2 load.
    prfSelect(kSettingsSection);
    prfGetString("main", "player", player, sizeof player);
    EXPECT_STREQ(player, "Alexandr1");
    LoadProgress(player);
    EXPECT_EQ(Progress().level, 3);
    EXPECT_EQ(Progress().epizode, 2);
    SaveProgress();
    EXPECT_EQ(prfCount(), 5); // no second section

    const std::string saved = folder.ProfileText();
    FitPlayerNames(); // names that fit are left alone, and nothing is written
    EXPECT_EQ(folder.ProfileText(), saved);
}

TEST(Progress, NewGameStartsEpisodeOne) {
    ProgressFolder folder("progress_new_game");
    prfSelect("Dana");
    // Stale values in Dana's section and record: NewEpisode must reset score and totalscore but
    // leave newObjects as set.
    prfSetInt("main", "totalscore", 777);
    prfSetInt("score", "level_3", 55); // a key of the old game
    Progress().score = 300;
    SetProgressText(Progress().newObjects, "lamp_1;");
    NewEpisode("Dana", 1);
    const cProgress& p = Progress();
    EXPECT_EQ(p.epizode, 1);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.money, 0);
    EXPECT_EQ(p.score, 0);
    // Goal 5000, six guests a day and the 0.02 breakdown rate from object_broke=2 all come from
    // section 1; the speeds come from kTestPersonal.
    EXPECT_EQ(p.EpizodeGoal, 5000);
    EXPECT_EQ(p.popularity, 30);
    EXPECT_EQ(p.guestsPerDay, 6);
    EXPECT_EQ(text(p.tips), std::string(37, '1'));
    EXPECT_EQ(text(p.objects).rfind("palm_4;reception_left;", 0), 0u);
    EXPECT_EQ(text(p.doormanTrainings), "doorman_speed_1;photo_price_1;repair_speed_1");
    EXPECT_EQ(text(p.newObjects), "lamp_1;"); // not touched
    EXPECT_EQ(p.MirraSpeed, 120);
    EXPECT_EQ(p.doormanSpeed, 90);
    EXPECT_EQ(p.maidSpeed, 80);
    EXPECT_EQ(p.photoPrice, 0);
    // Times of 4000 and volumes of 1.0 and 0.5 have no keys in kTestBalance; they are a new game's
    // own starting values.
    EXPECT_EQ(p.cleanTime, 4000);
    EXPECT_EQ(p.wateringTime, 4000);
    EXPECT_EQ(p.repairTime, 4000);
    EXPECT_FLOAT_EQ(p.soundVolume, 1.0f);
    EXPECT_FLOAT_EQ(p.musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(p.breakdownRate, 0.02f);

    const std::string text = folder.ProfileText();
    EXPECT_NE(text.find("main_totalscore=0"), std::string::npos);
    EXPECT_EQ(text.find("score_level_3"), std::string::npos); // the section began afresh
    // NewEpisode saved the record itself, so reloading from disk must give the same fields.
    const cProgress saved = p;
    ResetProgress();
    iniRelease();
    LoadProgress("Dana");
    expectSameStoredFields(Progress(), saved);
}

TEST(Progress, NextEpisodeAddsTheScoreAndKeepsTips) {
    ProgressFolder folder("progress_next_episode");
    NewEpisode("Eve", 1);
    Progress().score = 4200;
    SetProgressText(Progress().tips, "0111");
    SaveProgress();
    // Stored after the save; the next episode adds the 4200 scored to make 5200 and resets the
    // score.
    prfSetInt("main", "totalscore", 1000);
    NewEpisode("Eve", 2);
    EXPECT_EQ(Progress().score, 0);
    EXPECT_EQ(Progress().EpizodeGoal, 9000);
    EXPECT_EQ(text(Progress().tips), "0111");
    EXPECT_EQ(text(Progress().objects).rfind("fountain;coffee;", 0), 0u);
    EXPECT_EQ(text(Progress().maidTrainings),
              "maid_speed_2;waterclean_speed_2;wateringcan_speed_2;");
    EXPECT_FLOAT_EQ(Progress().soundVolume, 1.0f); // volumes are set only for a new game
    EXPECT_NE(folder.ProfileText().find("main_totalscore=5200"), std::string::npos);

    struct Case {
        int episode;
        const char* upgradesStart;
    };
    // In both episodes the Mirra and doorman trainings come out as the episode-4 lists checked
    // below.
    for (const Case& c : {Case{3, "floor_u;lamp_left;"}, Case{4, "fountain_u;tree_left;"}}) {
        NewEpisode("Eve", c.episode);
        EXPECT_EQ(text(Progress().upgrades).rfind(c.upgradesStart, 0), 0u) << c.episode;
        EXPECT_EQ(text(Progress().mirraTrainings), "mirra_speed_4;");
        EXPECT_EQ(text(Progress().doormanTrainings),
                  "doorman_speed_4;photo_price_4;repair_speed_4;");
    }
    EXPECT_EQ(Progress().popularity, 0); // no start_client_count in section 4
    const std::string lists = text(Progress().objects);
    // Unlike a loaded episode 9, which is held to 4, NewEpisode keeps 5 as given.
    NewEpisode("Eve", 5); // an unknown episode keeps the lists
    EXPECT_EQ(text(Progress().objects), lists);
    EXPECT_EQ(Progress().epizode, 5);
}

} // namespace
