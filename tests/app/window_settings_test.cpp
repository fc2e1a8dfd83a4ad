// Window settings: game.ini defaults until the profile store holds a saved size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/window_settings.h"
#include "files/ini.h"
#include "files/profile.h"
#include "tests/support/scratch_folder.h"

namespace {

class WindowSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::string ini;
    // Each test gets a fresh folder and a known game.ini. The ini cache and the profile store are
    // reset before the store is pointed at the new "user" path.
    void SetUp() override {
        dir = test_support::freshScratchPath("window_settings");
        ini = (dir / "game.ini").string();
        // FullScreen=1 is what the read step reports as displayFlags 1.
        std::ofstream(ini) << "[main]\nname=Test\nxs=800\nys=600\nx=5\ny=6\nFullScreen=1\n";
        iniRelease();
        prfReset();
        prfInitAt((dir / "user").c_str());
        prfSelect(kPrfWindowSection);
    }
    void TearDown() override {
        prfReset();
        iniRelease();
    }
};

TEST_F(WindowSettingsTest, DefaultsComeFromGameIniUntilASizeIsSaved) {
    WindowSettings ws = appReadWindowSettings(ini.c_str());
    EXPECT_EQ(ws.xs, 800);
    EXPECT_EQ(ws.ys, 600);
    EXPECT_EQ(ws.x, 5);
    EXPECT_EQ(ws.y, 6);
    EXPECT_EQ(ws.displayFlags, 1u);

    // The field order is x, y, xs, ys, displayFlags, as the assertions below show (40 becomes x,
    // 1024 becomes xs).
    appSaveWindowSettings({40, 50, 1024, 768, 0});
    prfReset(); // as a new run would find it
    prfInitAt((dir / "user").c_str());
    prfSelect(kPrfWindowSection);
    ws = appReadWindowSettings(ini.c_str());
    EXPECT_EQ(ws.x, 40);
    EXPECT_EQ(ws.y, 50);
    EXPECT_EQ(ws.xs, 1024);
    EXPECT_EQ(ws.ys, 768);
    EXPECT_EQ(ws.displayFlags, 0u);

    // An xs of 2000000 makes the read ignore the saved size and fall back to game.ini's 800.
    prfSetInt("main", "xs", 2000000); // out of range: as if nothing were saved
    EXPECT_EQ(appReadWindowSettings(ini.c_str()).xs, 800);
}

TEST_F(WindowSettingsTest, PositionsOffTheScreenAreCentred) {
    struct Case {
        WindowSettings in;
        int x, y;
    } cases[] = {
        {{-1, 10, 1024, 768, 0}, (1920 - 1024) / 2, 10},
        {{1920, 1080, 1024, 768, 0}, (1920 - 1024) / 2, (1080 - 768) / 2},
        {{0, 1079, 1024, 768, 0}, 0, 1079},
        {{-5, -5, 3000, 2000, 0}, (1920 - 3000) / 2, (1080 - 2000) / 2}, // toward zero
    };
    // Each case is copied by value, so appCentreOutside changes only the copy. For example, x = -1
    // lies off a 1920-wide screen and becomes (1920-1024)/2 = 448, while y = 10 is kept. In the
    // last case, (1920-3000)/2 gives -540 because integer division truncates.
    for (Case c : cases) {
        appCentreOutside(&c.in, 1920, 1080);
        EXPECT_EQ(c.in.x, c.x);
        EXPECT_EQ(c.in.y, c.y);
    }
}

} // namespace
