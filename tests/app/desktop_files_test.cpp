// Where an installed or built game finds its data, and where the screenshot key
// puts its pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/data_folder.h"
#include "app/screen_note.h"
#include "app/screenshot_key.h"
#include "files/log.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "shell_fixture.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class DesktopFiles : public ::testing::Test {
protected:
    fs::path dir;
    fs::path before;
    void SetUp() override {
        dir = test_support::freshScratchPath();
        fs::create_directories(dir / "elsewhere");
        before = fs::current_path();
        fs::current_path(dir / "elsewhere"); // no game.ini here
    }
    void TearDown() override {
        fs::current_path(before);
        unsetenv("XDG_PICTURES_DIR");
        appSetScreenshotFolder("");
        appNoteRelease();
        errCloseLog();
        errSetLogFolder(".");
    }
    void gameIniIn(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "game.ini") << "[main]\nname=Test\n";
    }
};

TEST_F(DesktopFiles, DataFolderIsFoundInOrder) {
    const std::string exe = (dir / "prefix/bin/hotel").string();
    DataFolderPlaces places{"", exe, "../share/hotel", "/build/run"};
    // Nothing installed: the build's run folder.
    EXPECT_EQ(appChooseDataFolder(places), "/build/run");
    // Installed beside the program: found from any current folder.
    gameIniIn(dir / "prefix/share/hotel");
    EXPECT_EQ(appChooseDataFolder(places), (dir / "prefix/share/hotel").string());
    // A game.ini in the current folder comes first, --data before everything.
    gameIniIn(".");
    EXPECT_EQ(appChooseDataFolder(places), ".");
    places.given = "/my/pack";
    EXPECT_EQ(appChooseDataFolder(places), "/my/pack");
    // The program's own path is found without help.
    EXPECT_TRUE(fs::exists(appExecutablePath(nullptr)));
}

TEST_F(DesktopFiles, ScreenshotNamesNeverOverwrite) {
    appSetScreenshotFolder((dir / "user").string());
    EXPECT_EQ(appScreenshotFolder(), (dir / "user").string());
    setenv("XDG_PICTURES_DIR", (dir / "pictures").c_str(), 1);
    EXPECT_EQ(appScreenshotFolder(), (dir / "pictures").string());

    const std::time_t when = 1700000000;
    const std::string first = appUniqueScreenshotPath(dir.string(), when);
    EXPECT_EQ(fs::path(first).parent_path(), dir);
    EXPECT_EQ(fs::path(first).extension(), ".png");
    std::ofstream(first) << "x";
    const std::string second = appUniqueScreenshotPath(dir.string(), when);
    EXPECT_NE(first, second);
    EXPECT_EQ(second.substr(second.size() - 6), "-2.png");
    std::ofstream(second) << "x";
    EXPECT_NE(appUniqueScreenshotPath(dir.string(), when), second);
}

TEST_F(DesktopFiles, AFailedScreenshotIsLoggedAndShown) {
    // No display is open, so there is no picture to save.
    errSetLogFolder(dir.c_str());
    setenv("XDG_PICTURES_DIR", (dir / "pictures").c_str(), 1);
    EXPECT_EQ(appTakeScreenshotKey(), "");
    EXPECT_NE(appNoteText().find("could not"), std::string::npos);
    errCloseLog();
    std::ifstream log(dir / "gerr.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("screenshot"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find((dir / "pictures").string()), std::string::npos) << text.str();
    // The note goes after its few seconds.
    appNoteAdvance(2000.0f);
    EXPECT_FALSE(appNoteText().empty());
    appNoteAdvance(1500.0f);
    EXPECT_TRUE(appNoteText().empty());
}

// F12 through the shell: the back buffer lands in the pictures folder, the screens
// never see the key, and the note is drawn over the next frames.
class ScreenshotKey : public ShellTest {};

TEST_F(ScreenshotKey, F12SavesTheBackBufferAndShowsANote) {
    const fs::path dir = test_support::freshScratchPath();
    setenv("XDG_PICTURES_DIR", (dir / "pictures").c_str(), 1);
    grInit(1024, 768, 32, 0);
    grFillRect(0, 0, 1024, 768, 0xFF3366CCu);
    send(PlatMsg::KeyDown, kVkF12, 1);
    send(PlatMsg::KeyDown, kVkF12, 1);
    EXPECT_TRUE(root.log.empty());
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir / "pictures"))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 2u); // two presses in one second: two names
    std::ifstream png(files[0], std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_NE(appNoteText().find("screenshot-"), std::string::npos);
    appNoteRelease();
    grDone();
    unsetenv("XDG_PICTURES_DIR");
}

} // namespace
