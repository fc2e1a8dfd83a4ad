// The map's kept still layers on the real content pack: at every step of the fade, the
// frame's opening, the idle map with a button under the mouse, and the flight that
// follows a reached goal, the picture drawn from the canvas must be the picture of a
// whole new drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/key_codes.h"
#include "files/ini.h"
#include "files/profile.h"
#include "files/res.h"
#include "game/map/map.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "gfx/sprite.h"
#include "map_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

class MapCanvas : public ::testing::Test {
protected:
    static constexpr const char* kYesNo = kNavYesNo;
    static constexpr const char* kLoading = kNavLoading;

    void SetUp() override {
        const std::filesystem::path pack(HOTEL_PACK);
        if (!std::filesystem::exists(pack / "data" / "MAP" / "global_map.ini"))
            GTEST_SKIP() << "no content pack in " << pack;
        scratch.emplace();
        std::filesystem::create_symlink(pack / "data", scratch->path() / "data");
        iniRelease();
        resClearPathCache();
        grResetState();
        prfReset();
        prfInitAt((scratch->path() / "user").c_str());
        ResetProgress();
        uiSetRootWindow(&root);
        navClear();
        NavRequests().clear();
        navRegister(kNavYesNo, &RecordingMaker<&kYesNo>);
        navRegister(kNavLoading, &RecordingMaker<&kLoading>);
        NewEpisode("Tess", 1);
    }
    void TearDown() override {
        {
            UIDispatchScope scope;
            while (root.ChildCount())
                root.RemoveChild(root.Child(0));
        }
        uiSetRootWindow(nullptr);
        navClear();
        grResetState();
        iniRelease();
        resClearPathCache();
        ResetProgress();
        prfReset();
        scratch.reset();
    }

    std::optional<test_support::ScratchFolder> scratch;
    UIWnd root;
};

TEST_F(MapCanvas, EveryFrameEqualsAWholeNewDrawing) {
    sSprite* target = grCreateSprite(1024, 768, "");
    grLock(target);
    grSetTarget(target);
    auto* map = new cMap(kArriveFromMenu);
    root.AddChild(map);
    auto picture = [&] {
        return std::vector<uint16_t>(target->pixels,
                                     target->pixels + std::size_t(target->pitch / 2) * 768);
    };
    int differing = 0;
    for (int step = 1; step <= 200 && differing < 3; ++step) {
        {
            UIDispatchScope scope;
            root.Update(25);
            if (step == 90) root.MouseMove(0, packPoint(400, 716)); // over the shop
            if (step == 110) root.MouseMove(0, packPoint(600, 300));
            if (step == 120) { // the goal reached: the flight starts
                Progress().score = Progress().EpizodeGoal;
                map->SwitchFlight();
            }
        }
        if (root.ChildCount() == 0 || root.Child(0) != map) break;
        root.Draw();
        const std::vector<uint16_t> kept = picture();
        map->ForgetStillLayers();
        root.Draw();
        if (kept != picture()) {
            ++differing;
            ADD_FAILURE() << "step " << step << " mode " << map->Mode();
        }
    }
    EXPECT_EQ(map->Mode(), kMapFlying);
    grSetTarget(nullptr);
    grRelease(target);
}

// The idle map of an episode, drawn into the target after its fade and its frame.
std::vector<uint16_t> idleMap(UIWnd& root, sSprite* target, int episode, int goal) {
    NewEpisode("Tess", episode);
    Progress().EpizodeGoal = goal;
    auto* map = new cMap(kArriveFromMenu);
    root.AddChild(map);
    for (int step = 0; step < 150; ++step) {
        UIDispatchScope scope;
        root.Update(25);
    }
    root.Draw();
    {
        UIDispatchScope scope;
        root.RemoveChild(map);
    }
    return std::vector<uint16_t>(target->pixels,
                                 target->pixels + std::size_t(target->pitch / 2) * 768);
}

// The left column's panels hang on a board: between and beside them nothing of the world
// map shows, whichever part of it lies behind (each episode's map shows another), and the
// calendar's last sum stands inside its page, clear of the border under it.
TEST_F(MapCanvas, TheLeftColumnHidesTheWorldMapAndItsSumsStayOnThePage) {
    sSprite* target = grCreateSprite(1024, 768, "");
    grLock(target);
    grSetTarget(target);
    const int pitch = target->pitch / 2;
    struct Rect {
        int left, top, right, bottom;
        bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    };
    const Rect column{24, 24, 285, 615};
    const Rect panels[] = {{22, 22, 274, 180}, {22, 186, 274, 478}, {22, 486, 274, 612}};
    auto gaps = [&](const std::vector<uint16_t>& picture) {
        std::vector<uint16_t> out;
        for (int y = column.top; y < column.bottom; ++y)
            for (int x = column.left; x < column.right; ++x)
                if (std::none_of(std::begin(panels), std::end(panels),
                                 [&](const Rect& p) { return p.holds(x, y); }))
                    out.push_back(picture[std::size_t(y) * pitch + x]);
        return out;
    };
    const std::vector<uint16_t> first = idleMap(root, target, 1, 2500);
    for (int episode = 2; episode <= 4; ++episode) {
        SCOPED_TRACE(episode);
        EXPECT_TRUE(gaps(idleMap(root, target, episode, 2500)) == gaps(first));
    }
    // Another goal changes no pixel of the calendar page's bottom border.
    const std::vector<uint16_t> otherGoal = idleMap(root, target, 1, 88888);
    for (int y = 466; y < 478; ++y)
        for (int x = 40; x < 260; ++x)
            ASSERT_EQ(otherGoal[std::size_t(y) * pitch + x], first[std::size_t(y) * pitch + x])
                << x << ", " << y;
    grSetTarget(nullptr);
    grRelease(target);
}

} // namespace
