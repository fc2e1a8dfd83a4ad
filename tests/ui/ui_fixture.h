#pragma once
// Shared pieces of the interface tests: a clean graphics and INI state, layouts
// written by the tests into a scratch folder, a screen that records its commands, and
// a font with fixed glyph widths.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/key_codes.h"
#include "files/ini.h"
#include "gfx/display.h"
#include "gfx/font.h"
#include "tests/support/scratch_folder.h"
#include "ui/base_menu.h"
#include "ui/menu_resources.h"
#include "ui/screens.h"

// Every printable character is `glyph` pixels wide, a space `space` pixels.
struct FixedFont {
    sFont font;
    explicit FixedFont(int glyph = 10, int space = 5) {
        font.references = 1000; // owned by the test; windows only add and drop holders
        font.rect.right = static_cast<int16_t>(space);
        font.rect.bottom = 12;
        for (int c = 33; c < 256; ++c)
            font.glyphs[c].width = static_cast<uint8_t>(glyph);
    }
};

// A screen that records the identifiers of the senders of every Command it gets.
class RecordingScreen : public UIBaseMenu {
public:
    std::vector<std::string> commands;
    int Command(UIWnd* sender) override {
        commands.push_back(sender ? sender->identifier : "<none>");
        return 1;
    }
};

class UITest : public ::testing::Test {
protected:
    std::optional<test_support::ScratchFolder> scratch;
    std::filesystem::path dir;

    void SetUp() override {
        grResetState();
        iniRelease();
        uiReleaseMenuResources();
        scratch.emplace();
        dir = scratch->path();
    }
    void TearDown() override {
        uiSetRootWindow(nullptr);
        uiReleaseMenuResources();
        iniRelease();
        grResetState();
        scratch.reset();
    }

    static void write(const std::string& name, const std::string& text) {
        std::filesystem::path p(name);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream(name, std::ios::binary) << text;
    }

public:
    // A screen that has run its first logic step, so it takes keys.
    template <class T = RecordingScreen> static T* readyScreen() {
        auto* s = new T;
        s->Update(25);
        return s;
    }
};
