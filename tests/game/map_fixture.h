#pragma once
// A game folder for the map and loading screen tests: its own balance and profile, a
// small map layout with a 512-pixel straight first leg, a root window, and screen
// makers that record what the screens ask for instead of building real screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/progress/progress.h"
#include "progress_fixture.h"
#include "ui/base_menu.h"
#include "ui/navigation.h"
#include "ui/screens.h"
#include "ui/wnd.h"

struct NavRequest {
    std::string name;
    int32_t value = 0;
    std::string text;
};

// What the recording makers were asked for, in order.
inline std::vector<NavRequest>& NavRequests() {
    static std::vector<NavRequest> requests;
    return requests;
}

template <const char* const* Name> UIWnd* RecordingMaker(const NavArgs& args) {
    NavRequests().push_back({*Name, args.values[0], args.text ? args.text : ""});
    return new UIBaseMenu;
}

inline constexpr const char* kMapTestLayout =
    "[global_map]\nxs=1024\nys=768\n"
    "[play]\ntype=sprite\nname=Work\nx=778\ny=684\nxs=210\nys=52\n"
    "[back]\ntype=sprite\nname=Menu\nx=36\ny=684\nxs=210\nys=52\n"
    "[txt_cash]\ntype=sprite\nname=Cash\n"
    "[txt_score]\ntype=sprite\nname=Score\n"
    "[stats_week]\ntype=sprite\nname=week\n"
    "[ep0-ep1]\nsx=100\nsy=300\nmx=356\nmy=300\nex=612\ney=300\n"
    "[ep1-ep2]\nsx=612\nsy=300\nmx=700\nmy=100\nex=900\ney=400\n"
    "[ep2-ep3]\nsx=900\nsy=400\nmx=1000\nmy=500\nex=1200\ney=300\n"
    "[ep3-ep4]\nsx=1200\nsy=300\nmx=1300\nmy=200\nex=1500\ney=500\n";

inline constexpr const char* kMapTestMenu =
    "[button_shop]\ntype=sprite\nx=330\ny=446\nxs=180\nys=136\n"
    "[button_school]\ntype=sprite\nx=846\ny=452\nxs=112\nys=124\n"
    "[shop_but]\ntype=sprite\nname=Shop\nx=300\ny=690\nxs=200\nys=52\n"
    "[school_but]\ntype=sprite\nname=School\nx=524\ny=690\nxs=200\nys=52\n";

class MapScreens : public ::testing::Test {
protected:
    static constexpr const char* kYesNo = kNavYesNo;
    static constexpr const char* kComic = kNavComic;
    static constexpr const char* kLoading = kNavLoading;
    static constexpr const char* kLevel = kNavLevel;
    static constexpr const char* kMainMenu = kNavMainMenu;
    static constexpr const char* kShop = kNavShop;
    static constexpr const char* kMap = kNavMap;

    void SetUp() override {
        folder = std::make_unique<ProgressFolder>(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        folder->folder().Write("data/MAP/global_map.ini", kMapTestLayout);
        for (int e = 1; e <= 4; ++e)
            folder->folder().Write("data/MAP/" + std::to_string(e) + "/menu.ini", kMapTestMenu);
        root = std::make_unique<UIWnd>();
        uiSetRootWindow(root.get());
        navClear();
        NavRequests().clear();
        for (auto [name, maker] : {std::pair{kNavYesNo, &RecordingMaker<&kYesNo>},
                                   std::pair{kNavComic, &RecordingMaker<&kComic>},
                                   std::pair{kNavLoading, &RecordingMaker<&kLoading>},
                                   std::pair{kNavLevel, &RecordingMaker<&kLevel>},
                                   std::pair{kNavMainMenu, &RecordingMaker<&kMainMenu>},
                                   std::pair{kNavShop, &RecordingMaker<&kShop>},
                                   std::pair{kNavMap, &RecordingMaker<&kMap>}})
            navRegister(name, maker);
        NewEpisode("Tess", 1);
    }
    void TearDown() override {
        { UIDispatchScope scope; } // destroy what the screens removed
        uiSetRootWindow(nullptr);
        root.reset();
        navClear();
        folder.reset();
    }

    // Runs n logic steps of 25 ms on the top screen, as the frame loop would (screens
    // removed meanwhile are destroyed when the step ends).
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            UIDispatchScope scope;
            root->Update(25);
        }
    }
    // Key down and up on the top screen.
    void Key(uint32_t code, int32_t p = 0) {
        UIDispatchScope scope;
        root->KeyDown(code, p);
        root->KeyUp(code, p);
    }
    // Takes the top screen (a recorded dialog) off, as the dialog's answer does.
    void PopTop() {
        UIDispatchScope scope;
        PopScreen(root->Child(root->ChildCount() - 1));
    }
    template <class T> T* Show(T* screen) {
        root->AddChild(screen);
        return screen;
    }
    static std::vector<std::string> RequestNames() {
        std::vector<std::string> names;
        for (const NavRequest& r : NavRequests())
            names.push_back(r.name);
        return names;
    }

    std::unique_ptr<ProgressFolder> folder;
    std::unique_ptr<UIWnd> root;
};
