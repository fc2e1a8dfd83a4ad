// Input scripts and screenshots.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/input_script.h"
#include "app/screenshot.h"
#include "tests/support/scratch_folder.h"

namespace {

// A second of -1 tells expectEvents to skip checking that field.
struct Expected {
    uint64_t step;
    PlatMsg kind;
    uint32_t first;
    int32_t second;
};

void expectEvents(const char* script, const std::vector<Expected>& expected) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(appParseScript(script, &events, &error)) << error;
    ASSERT_EQ(events.size(), expected.size()) << script;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].step, expected[i].step) << script << " #" << i;
        EXPECT_EQ(events[i].message.kind, expected[i].kind) << script << " #" << i;
        EXPECT_EQ(events[i].message.first, expected[i].first) << script << " #" << i;
        if (expected[i].second != -1) {
            EXPECT_EQ(events[i].message.second, expected[i].second) << script << " #" << i;
        }
    }
}

// Each line starts with a step number; key expands into down, char and up messages; click and
// press pack their point, with a button-held flag on the down and 0 on the up; text sends one Char
// for each character, spaces included; anything after # and blank lines are ignored.
TEST(InputScript, EventsBecomeWindowMessages) {
    const int32_t p = packPoint(100, 200);
    expectEvents("3 key Enter", {{3, PlatMsg::KeyDown, kVkEnter, -1},
                                 {3, PlatMsg::Char, 13, -1},
                                 {3, PlatMsg::KeyUp, kVkEnter, -1}});
    expectEvents("1 down a\n2 up F2", {{1, PlatMsg::KeyDown, vkLetter('A'), -1},
                                       {2, PlatMsg::KeyUp, vkFunction(2), -1}});
    expectEvents("4 alt-enter", {{4, PlatMsg::SysKeyDown, kVkEnter, 1 | kKeyAltBit},
                                 {4, PlatMsg::SysKeyUp, kVkEnter, -1}});
    expectEvents("5 click 100 200",
                 {{5, PlatMsg::LButtonDown, kMkLButton, p}, {5, PlatMsg::LButtonUp, 0, p}});
    expectEvents("5 press 100 200 2\n6 release 100 200 2",
                 {{5, PlatMsg::RButtonDown, kMkRButton, p}, {6, PlatMsg::RButtonUp, 0, p}});
    expectEvents("7 move -3 4 0x10", {{7, PlatMsg::MouseMove, 0x10, packPoint(-3, 4)}});
    expectEvents(
        "8 text a b",
        {{8, PlatMsg::Char, 'a', 1}, {8, PlatMsg::Char, ' ', 1}, {8, PlatMsg::Char, 'b', 1}});
    expectEvents("9 close # the end\n\n# nothing", {{9, PlatMsg::Close, 0, 0}});
    // Out of order in the file, in step order when delivered; one step keeps line order.
    expectEvents("9 down x\n2 down y\n9 down z", {{2, PlatMsg::KeyDown, vkLetter('Y'), -1},
                                                  {9, PlatMsg::KeyDown, vkLetter('X'), -1},
                                                  {9, PlatMsg::KeyDown, vkLetter('Z'), -1}});
}

// appFormatScriptEvent writes a line that appParseScript reads back as the same step and message,
// including a negative coordinate in the packed point.
TEST(InputScript, RecordedLinesReadBackExactly) {
    const PlatMessage m{PlatMsg::RButtonDblClk, 3, packPoint(-1, 700)};
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(appParseScript(appFormatScriptEvent(42, m), &events, &error)) << error;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].step, 42u);
    EXPECT_EQ(events[0].message.kind, m.kind);
    EXPECT_EQ(events[0].message.first, m.first);
    EXPECT_EQ(events[0].message.second, m.second);
}

TEST(InputScript, BadLinesAreReportedWithTheirNumber) {
    for (const char* bad : {"x key Enter", "3 jump", "3 key", "3 key NoSuchKey", "3 click 1",
                            "3 click 1 2 3", "3 msg 99 0 0", "-1 key a", "3 close now"}) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(appParseScript(std::string("1 key a\n") + bad, &events, &error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// DeliverDue hands over, in order, each event whose step is not above the given step, and never
// hands the same event over twice. Done turns true once all of them have been delivered.
TEST(InputScript, PlayerDeliversEventsOnceTheirStepHasRun) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(appParseScript("0 down a\n2 down b\n2 down c\n5 down d", &events, &error));
    ScriptPlayer player(std::move(events));
    std::string got;
    auto take = [&](const PlatMessage& m) { got.push_back(static_cast<char>(m.first)); };
    player.DeliverDue(0, take);
    EXPECT_EQ(got, "A");
    player.DeliverDue(3, take);
    EXPECT_EQ(got, "ABC");
    player.DeliverDue(3, take);
    EXPECT_EQ(got, "ABC");
    EXPECT_FALSE(player.Done());
    player.DeliverDue(100, take);
    EXPECT_EQ(got, "ABCD");
    EXPECT_TRUE(player.Done());
}

// The pixels are 565 values with a stride of 4 bytes, which is two pixels per row. Each PNG row is
// a filter byte of 0 and three 8-bit channels for each pixel, 7 bytes, so full red, green, blue
// and white widen to the 14 bytes expected.
TEST(Screenshot, PngHoldsTheWidenedPixels) {
    const std::string path = (test_support::freshScratchPath() / "shot.png").string();
    const uint16_t pixels[2 * 2] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    ASSERT_TRUE(appWritePng565(path.c_str(), pixels, 2, 2, 4));
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string png = buffer.str();
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The IDAT chunk follows the 25-byte IHDR chunk.
    const size_t idat = 8 + 25;
    ASSERT_EQ(png.substr(idat + 4, 4), "IDAT");
    // PNG chunk lengths are big-endian.
    const uint32_t length = (uint8_t(png[idat]) << 24) | (uint8_t(png[idat + 1]) << 16) |
                            (uint8_t(png[idat + 2]) << 8) | uint8_t(png[idat + 3]);
    uint8_t raw[2 * 7];
    uLongf rawSize = sizeof raw;
    ASSERT_EQ(
        uncompress(raw, &rawSize, reinterpret_cast<const Bytef*>(png.data() + idat + 8), length),
        Z_OK);
    const uint8_t expected[] = {0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255};
    ASSERT_EQ(rawSize, sizeof expected);
    EXPECT_EQ(0, std::memcmp(raw, expected, sizeof expected));
    // A path in a folder that does not exist makes the writer return false.
    EXPECT_FALSE(appWritePng565("/nonexistent-folder/x.png", pixels, 2, 2, 4));
}

} // namespace
