#pragma once
// A working day of the generated pack, staged for one test: a throwaway player
// with an episode's starting lists (and any extra owned objects), tips off, a
// fixed seed, the event log in the test's folder; helpers to run steps, reach the
// working day, click and move the mouse in world pixels, and read the events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../slow/day_fixture.h"
#include "base/key_codes.h"
#include "base/random.h"
#include "game/actors/actor_context.h"
#include "game/actors/hero_prototypes.h"
#include "game/kit/cursor.h"
#include "game/kit/level_events.h"
#include "game/kit/level_scroll.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/objects/staff_flags.h"
#include "game/progress/progress.h"
#include "game/tips/tip_window.h"
#include "gfx/display.h"
#include "ui/menu_resources.h"
#include "ui/screens.h"
#include "ui/wnd.h"

// The pack folder and the release of what a day keeps past its end (prototypes, menu
// resources, effect sprites, praise fonts) come from the day fixture.
class LevelTest : public PackDayTest {
protected:
    static constexpr int kStep = 25;
    static constexpr uint32_t kLeftButton = 1, kRightButton = 2;

    std::unique_ptr<UIWnd> root;
    cLevel* level = nullptr;
    std::filesystem::path eventFile;

    void TearDown() override {
        {
            UIDispatchScope scope;
            root.reset();
        }
        uiSetRootWindow(nullptr);
        CloseEventLog();
        ReleaseTips();
        DestroyCursor();
        ResetActorContext();
        StaffSelection() = {};
        SetLevelScrollX(0);
        ResetProgress();
    }

    // Builds day `day` of the episode; `extraObjects` are owned on top of the
    // episode's starting list (names separated by semicolons).
    void Start(int episode, int day = 1, const std::string& extraObjects = "", uint32_t seed = 7) {
        ResetProgress();
        SetProgressText(Progress().player, "");
        SetNewEpisodeRecord(episode);
        Progress().level = day;
        SetProgressText(Progress().tips, "0");
        if (!extraObjects.empty()) {
            const std::string owned = std::string(Progress().objects.data()) + ";" + extraObjects;
            SetProgressText(Progress().objects, owned.c_str());
        }
        if (!PrototypesLoaded()) LoadCharacterPrototypes([](float) {});
        uiLoadMenuResources();
        CreateCursor();
        appSrand(seed);
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(HOTEL_TEST_TMP);
        eventFile = std::filesystem::path(HOTEL_TEST_TMP) / (name + "_events.txt");
        OpenEventLog(eventFile.c_str());
        root = std::make_unique<UIWnd>();
        uiSetRootWindow(root.get());
        level = new cLevel();
        root->AddChild(level);
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            UIDispatchScope scope;
            level->Update(kStep);
        }
    }
    // Runs until the condition holds; false when it did not within `limit` steps.
    template <class F> bool StepUntil(F done, int limit = 4000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    // Through the intro to the working day's first step (nothing of the day has
    // run yet).
    void ReachDay() {
        ASSERT_TRUE(StepUntil([&] { return level->phase == kPhaseDay; }));
    }

    // Screen clicks and moves; the hotel is shown from the scroll offset on.
    void Click(int x, int y, uint32_t button = kLeftButton) {
        level->KeyDown(button, packPoint(x, y));
    }
    void ClickWorld(int wx, int wy, uint32_t button = kLeftButton) {
        Click(wx - static_cast<int>(LevelScrollX()), wy, button);
    }
    void ClickCentre(const cObject& o) {
        ClickWorld((o.click.x1 + o.click.x2) / 2, (o.click.y1 + o.click.y2) / 2);
    }
    void Move(int x, int y) { level->MouseMove(0, packPoint(x, y)); }

    // The events logged since the level began, without their step numbers.
    std::vector<std::string> Events() const {
        std::vector<std::string> lines;
        std::ifstream in(eventFile);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(line.find(' ') + 1));
        return lines;
    }
    std::string LastEvent() const {
        const auto all = Events();
        return all.empty() ? "" : all.back();
    }
    void Select(bool maid, bool doorman) {
        level->iface->maidSelected = maid;
        level->iface->porterSelected = doorman;
        StaffSelection().maid = maid;
        StaffSelection().doorman = doorman;
    }
};
