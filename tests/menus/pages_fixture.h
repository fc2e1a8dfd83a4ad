#pragma once
// The pages over the main menu, tested on a real root window: a scratch game folder
// with the pages' layouts, a profile store of the test's own, controls that measure
// text with a fixed-width font, and stand-ins for the screens the pages lead to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "files/ini.h"
#include "files/profile.h"
#include "files/res.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "gfx/font.h"
#include "tests/support/scratch_folder.h"
#include "ui/base_menu.h"
#include "ui/layout.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"
#include "ui/screens.h"

// A screen standing in for another module's: it knows its identifier and has a
// "start" button, like the main menu.
class PageStandIn : public UIBaseMenu {
public:
    explicit PageStandIn(const char* id) {
        SetIdentifier(id);
        AddLayoutChild(this, -1, new UIWndSprite, nullptr, "start", kStateNormal);
    }
};

class PagesTest : public ::testing::Test {
protected:
    std::optional<test_support::ScratchFolder> scratch;
    std::filesystem::path dir;
    sFont font{};
    UIWnd* root = nullptr;

    void SetUp() override {
        grResetState();
        iniRelease();
        resClearPathCache();
        scratch.emplace();
        dir = scratch->path();
        write("data/balance.ini", "[1]\nepizode_score=5000\nstart_client_count=6\n");
        write("data/balance_personal_upgrade.ini", "[base]\nmirra_base_speed=120\n");
        write("data/translation.ini", "#MENU_OK=OK\n#MENU_BACK=Back\n#MENU_CREATE=Create\n"
                                      "#MENU_DELETE=Delete\n");
        prfReset();
        prfInitAt((dir / "user").c_str());
        ResetProgress();
        // Every printable character is 10 pixels wide.
        font.references = 1000;
        font.rect.right = 5;
        font.rect.bottom = 12;
        for (int c = 33; c < 256; ++c)
            font.glyphs[c].width = 10;
        UIMenuResources r;
        r.menuFont = &font;
        uiSetMenuResources(r);
        root = new UIWnd;
        uiSetRootWindow(root);
        navClear();
        navRegister(kNavMainMenu,
                    [](const NavArgs&) -> UIWnd* { return new PageStandIn("main_menu"); });
        navRegister(kNavLoading,
                    [](const NavArgs&) -> UIWnd* { return new PageStandIn("loading"); });
    }
    void TearDown() override {
        uiSetRootWindow(nullptr);
        delete root;
        navClear();
        uiReleaseMenuResources();
        ResetProgress();
        prfReset();
        iniRelease();
        resClearPathCache();
        grResetState();
        scratch.reset();
    }

    static void write(const std::string& name, const std::string& text) {
        std::filesystem::path p(name);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream(name, std::ios::binary) << text;
        iniRelease();
    }

    // The main menu stand-in with a page pushed over it; the page has run one step.
    template <class Page> Page* overMainMenu() {
        PushScreen(new PageStandIn("main_menu"));
        auto* page = new Page;
        PushScreen(page);
        page->Update(25);
        return page;
    }
    UIWnd* top() const { return root->Child(root->ChildCount() - 1); }
    static void type(UIWnd* page, const std::string& text) {
        for (char c : text)
            page->Char(static_cast<unsigned char>(c), 0);
    }
    static void press(UIWnd* page, uint32_t key) {
        page->KeyDown(key, 0);
        page->KeyUp(key, 0);
    }
    static std::string caption(const UIWnd* w) {
        char buffer[kCaptionChars];
        w->GetText(buffer, sizeof buffer);
        return buffer;
    }
};
