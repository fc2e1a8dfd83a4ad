#pragma once
// A shop or school page on the generated pack, driven through the root window as the
// frame loop drives it: a player of its own in a scratch profile folder, with money to
// spend, and the mouse moves and clicks of a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/key_codes.h"
#include "files/profile.h"
#include "game/progress/progress.h"
#include "objects/pack_folder.h"
#include "ui/navigation.h"
#include "ui/screens.h"
#include "ui/wnd.h"

class UpgradePageTest : public testing::Test {
protected:
    // A new player of the first episode with the given money, and an empty root window.
    void StartPlayer(const char* folder, const char* player, int money) {
        const auto user = std::filesystem::path(HOTEL_TEST_TMP) / folder;
        std::filesystem::remove_all(user);
        prfReset();
        prfInitAt(user.c_str());
        ResetProgress();
        NewEpisode(player, 1);
        Progress().money = money;
        root = std::make_unique<UIWnd>();
        uiSetRootWindow(root.get());
        navClear();
    }
    void TearDown() override {
        { UIDispatchScope scope; }
        uiSetRootWindow(nullptr);
        root.reset();
        navClear();
        ResetProgress();
        prfReset();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            UIDispatchScope scope;
            root->Update(25);
        }
    }
    void Move(int x, int y) {
        UIDispatchScope scope;
        root->MouseMove(0, packPoint(x, y));
    }
    void Press(int x, int y) {
        Move(x, y);
        UIDispatchScope scope;
        root->KeyDown(kVkMouseLeft, packPoint(x, y));
    }
    void Release(int x, int y) {
        UIDispatchScope scope;
        root->KeyUp(kVkMouseLeft, packPoint(x, y));
    }
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }

    PackFolder pack;
    std::unique_ptr<UIWnd> root;
};
