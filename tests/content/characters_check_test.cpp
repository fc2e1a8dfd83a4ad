// The data check of the characters catches what would leave a character without a
// picture or an animation in the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/check_data/check_registry.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary, so "\r\n" in patterns matches, and replaces only the first
// match. The ASSERT returns from this helper only, and the calling test goes on.
void replaceIn(const fs::path& p, const std::string& from, const std::string& to) {
    std::string text;
    {
        std::ifstream in(p, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

struct CharacterBreakage {
    const char* name;
    std::function<void(const fs::path&)> breakIt;
    // Must appear as a substring of the collected CHARACTERS lines.
    const char* expected; // part of an error line
};
// Test names and messages show the case's name, not the struct's bytes.
void PrintTo(const CharacterBreakage& b, std::ostream* out) {
    *out << b.name;
}

class BrokenCharacters : public testing::TestWithParam<CharacterBreakage> {};

TEST_P(BrokenCharacters, AreReported) {
    const CharacterBreakage& b = GetParam();
    // A folder per case name, so the cases never share files.
    const fs::path dir = test_support::freshScratchPath(std::string("chars_") + b.name);
    fs::create_directories(dir / "data");
    // Only game.ini, data/sprites.ini and the CHARACTERS tree are copied from HOTEL_PACK, so the
    // check runs on just that part of the pack.
    fs::copy(fs::path(HOTEL_PACK) / "game.ini", dir / "game.ini");
    fs::copy(fs::path(HOTEL_PACK) / "data/sprites.ini", dir / "data/sprites.ini");
    fs::copy(fs::path(HOTEL_PACK) / "data/CHARACTERS", dir / "data/CHARACTERS",
             fs::copy_options::recursive);
    b.breakIt(dir);
    const CheckReport report = checkDataReport(dir.c_str());
    std::string lines;
    // Keeps only the report lines that mention CHARACTERS. On failure they are printed, so the
    // message shows what was reported instead.
    for (const std::string& l : report.lines())
        if (l.find("CHARACTERS") != std::string::npos) lines += l + "\n";
    EXPECT_NE(lines.find(b.expected), std::string::npos) << lines;
    fs::remove_all(dir);
}

// The name generator gives test names such as AreReported/missing_hand. Each name must therefore
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenCharacters,
    testing::Values(
        CharacterBreakage{"missing_hand",
                          [](const fs::path& d) {
                              // Deletes one hand sprite that the maid's sprites.ini still names.
                              fs::remove(d / "data/CHARACTERS/Maid/Hand_Left_Front_T2.tgaz");
                          },
                          "data/CHARACTERS/Maid/Hand_Left_Front_T2.tgaz: missing"},
        CharacterBreakage{"missing_animation",
                          [](const fs::path& d) {
                              // Renames the section, so anims.ini no longer has an [eat] section.
                              replaceIn(d / "data/CHARACTERS/biker/anims.ini", "[eat]", "[eaten]");
                          },
                          "anims.ini [eat]: missing"},
        CharacterBreakage{"frames_do_not_divide",
                          [](const fs::path& d) {
                              // The strip was drawn for 10 frames. A count of 7 no longer divides
                              // its height.
                              replaceIn(d / "data/CHARACTERS/mirra1/sprites.ini",
                                        "[move_front]\r\nname=data/CHARACTERS/mirra1/"
                                        "move_front.tgaz\r\nx=39\r\ny=152\r\nlenght=10",
                                        "[move_front]\r\nname=data/CHARACTERS/mirra1/"
                                        "move_front.tgaz\r\nx=39\r\ny=152\r\nlenght=7");
                          },
                          "does not divide into 7 frames"},
        CharacterBreakage{"no_time",
                          [](const fs::path& d) {
                              // Adds time=0 at the top of the [photo] section.
                              replaceIn(
                                  d / "data/CHARACTERS/doorman/anims.ini",
                                  "[photo]\r\nname=data/CHARACTERS/doorman/photo.tgaz",
                                  "[photo]\r\ntime=0\r\nname=data/CHARACTERS/doorman/photo.tgaz");
                          },
                          "[photo]: time must be positive"},
        CharacterBreakage{"no_foot_offsets",
                          [](const fs::path& d) {
                              // With the section renamed, foots_offset_x can no longer be found in
                              // [offsets].
                              replaceIn(d / "data/CHARACTERS/Katrine/sprites.ini", "[offsets]",
                                        "[offsetz]");
                          },
                          "Katrine/sprites.ini: [offsets] needs foots_offset_x"}),
    [](const testing::TestParamInfo<CharacterBreakage>& i) { return std::string(i.param.name); });

} // namespace
