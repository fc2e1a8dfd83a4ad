#pragma once
// Shared pieces of the menu tests: a scratch game folder with a profile of its own, a
// root window with the screens on it, a 1024x768 draw target, and stand-in screens
// registered under the names the menus ask for, recording what they were made with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files/ini.h"
#include "files/profile.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "gfx/sprite.h"
#include "menus/dialog_frame.h"
#include "tests/support/scratch_folder.h"
#include "ui/base_menu.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"
#include "ui/screens.h"

// A screen standing in for one another module builds; it remembers its name and args.
class StandInScreen : public UIBaseMenu {
public:
    StandInScreen(const char* name, const NavArgs& a) : args(a) { SetIdentifier(name); }
    NavArgs args;
    int updates = 0;
    int Update(int ms) override {
        ++updates;
        return UIBaseMenu::Update(ms);
    }
};

class MenusTest : public ::testing::Test {
protected:
    std::optional<test_support::ScratchFolder> scratch;
    std::filesystem::path dir;
    UIWnd root;

    void SetUp() override {
        grResetState();
        iniRelease();
        uiReleaseMenuResources();
        ReleaseDialogFrame();
        navClear();
        scratch.emplace();
        dir = scratch->path();
        prfReset();
        prfInitAt((dir / "user").c_str());
        ResetProgress();
        uiSetRootWindow(&root);
    }
    void TearDown() override {
        while (root.ChildCount())
            root.RemoveChild(root.Child(0));
        uiSetRootWindow(nullptr);
        navClear();
        ReleaseDialogFrame();
        uiReleaseMenuResources();
        iniRelease();
        grResetState();
        ResetProgress();
        prfReset();
        scratch.reset();
    }

    static void write(const std::string& name, const std::string& text) {
        std::filesystem::path p(name);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream(name, std::ios::binary) << text;
    }

    // Registers a stand-in screen under the name (its identifier is the name too).
    template <const char* const& Name> static void standIn() {
        navRegister(Name, [](const NavArgs& a) -> UIWnd* { return new StandInScreen(Name, a); });
    }

    UIWnd* top() const { return root.ChildCount() ? root.Child(root.ChildCount() - 1) : nullptr; }
    // Runs logic steps of 25 ms on the root window.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            root.Update(25);
    }
    // A full-screen draw target, filled with one colour.
    sSprite* screenTarget(uint16_t fill) {
        sSprite* t = grCreateSprite(1024, 768, "");
        grLock(t);
        for (int i = 0; i < 1024 * 768; ++i)
            t->pixels[i] = fill;
        grSetTarget(t);
        return t;
    }
    static uint16_t at(const sSprite* t, int x, int y) { return t->pixels[y * (t->pitch / 2) + x]; }
};
