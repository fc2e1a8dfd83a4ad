// The data validator on the generated pack, and on copies of it with one thing broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

std::string allLines(const CheckReport& r) {
    std::string s;
    for (const std::string& l : r.lines())
        s += l + "\n";
    return s;
}

TEST(CheckData, GeneratedPackIsSound) {
    const CheckReport report = checkDataReport(HOTEL_PACK);
    EXPECT_EQ(report.errors(), 0) << allLines(report);
    EXPECT_GT(report.filesChecked(), 50);
}

struct Breakage {
    const char* name;
    std::function<void(const fs::path&)> breakIt;
    const char* expected; // part of an error line
};
// Test names and messages show the case's name, not the struct's bytes.
void PrintTo(const Breakage& b, std::ostream* out) {
    *out << b.name;
}

void truncateFile(const fs::path& p, std::size_t keep) {
    std::string bytes;
    {
        std::ifstream in(p, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(std::min(keep, bytes.size())));
}

void replaceInFile(const fs::path& p, const std::string& from, const std::string& to) {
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

// The breakage that lengthens an English text: `more` goes in after its key and the start
// of its text, `line`.
std::function<void(const fs::path&)> longerEnglish(std::string line, std::string more) {
    return [line, more](const fs::path& d) {
        replaceInFile(d / "data/translation.ini", line, line + more);
    };
}

// A 32-bit TGA with 8 alpha bits, all pixels clear.
void writeTga32(const fs::path& p, int w, int h) {
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = char(w & 255), bytes[13] = char(w >> 8);
    bytes[14] = char(h & 255), bytes[15] = char(h >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28; // 8 alpha bits, rows top to bottom
    bytes.append(std::size_t(w) * std::size_t(h) * 4, '\0');
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A TGA of one flat grey, rows top to bottom: 24 bits, or 8 (a grey mask).
void writeTga(const fs::path& p, int w, int h, int bits) {
    std::string bytes(18, '\0');
    bytes[2] = bits == 8 ? 3 : 2;
    bytes[12] = char(w & 255), bytes[13] = char(w >> 8);
    bytes[14] = char(h & 255), bytes[15] = char(h >> 8);
    bytes[16] = char(bits);
    bytes[17] = 0x20;
    bytes.append(std::size_t(w) * std::size_t(h) * std::size_t(bits / 8), '\x40');
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

class BrokenPack : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenPack, IsReported) {
    const Breakage& b = GetParam();
    const fs::path dir = test_support::freshScratchPath(std::string("broken_") + b.name);
    fs::copy(fs::path(HOTEL_PACK) / "game.ini", dir / "game.ini");
    fs::copy(fs::path(HOTEL_PACK) / "data", dir / "data", fs::copy_options::recursive);
    b.breakIt(dir);
    const CheckReport report = checkDataReport(dir.c_str());
    EXPECT_GT(report.errors(), 0);
    EXPECT_NE(allLines(report).find(b.expected), std::string::npos) << allLines(report);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Content, BrokenPack,
    testing::Values(
        Breakage{"deleted_mask", [](const fs::path& d) { fs::remove(d / "data/_menufont.tga"); },
                 "error: data/_menufont.tga: mask missing"},
        Breakage{"truncated_metrics",
                 [](const fs::path& d) { truncateFile(d / "data/textfont.fh", 300); },
                 "error: data/textfont.fh"},
        Breakage{"missing_translation_key",
                 [](const fs::path& d) {
                     replaceInFile(d / "data/translation.ini",
                                   "#INTERFACE_GOAL=", "#INTERFACE_GOAL_X=");
                 },
                 "no text for #INTERFACE_GOAL"},
        Breakage{"sound_section_without_file",
                 [](const fs::path& d) {
                     replaceInFile(d / "data/sounds/sounds.ini",
                                   "[plus]\r\nname=", "[plus]\r\nfile=");
                 },
                 "[plus]: names no file"},
        Breakage{"files_differing_by_case",
                 [](const fs::path& d) {
                     fs::copy_file(d / "data/sounds/broke.wav", d / "data/sounds/BROKE.wav");
                 },
                 "error: data/sounds/broke.wav: differs only by letter case from "
                 "data/sounds/BROKE.wav"},
        Breakage{"folders_differing_by_case",
                 [](const fs::path& d) {
                     fs::create_directories(d / "data/Menu");
                     fs::copy_file(d / "data/sounds/broke.wav", d / "data/Menu/broke.wav");
                 },
                 "error: data/Menu: differs only by letter case from data/MENU"},
        Breakage{"missing_sound_file",
                 [](const fs::path& d) { fs::remove(d / "data/sounds/broke.wav"); },
                 "error: data/sounds/broke.wav: missing"},
        Breakage{"mask_of_wrong_size",
                 [](const fs::path& d) {
                     fs::copy_file(d / "data/MENU/yellow_button/_left.tga",
                                   d / "data/MENU/yellow_button/_center.tga",
                                   fs::copy_options::overwrite_existing);
                 },
                 "_center.tga: mask is"},
        Breakage{"turned_plane_without_alpha",
                 [](const fs::path& d) {
                     fs::copy_file(d / "data/MAP/date_a.tga", d / "data/MAP/boeing.tga",
                                   fs::copy_options::overwrite_existing);
                 },
                 "boeing.tga: is drawn turned: it must be a 32-bit TGA"},
        Breakage{"turned_plane_of_odd_size",
                 [](const fs::path& d) { writeTga32(d / "data/MAP/boeing.tga", 48, 32); },
                 "boeing.tga: is drawn turned: its sides must be powers of two, not 48x32"},
        Breakage{"route_leg_without_keys",
                 [](const fs::path& d) {
                     replaceInFile(d / "data/MAP/global_map.ini",
                                   "[ep2-ep3]\r\nsx=", "[ep2-ep3]\r\nstart_x=");
                 },
                 "[ep2-ep3] lacks \"sx\""},
        Breakage{"no_game_name",
                 [](const fs::path& d) { replaceInFile(d / "game.ini", "name=", "title="); },
                 "game.ini: [main] name is missing"},
        Breakage{"shop_frame_picture_deleted",
                 [](const fs::path& d) { fs::remove(d / "data/SHOP/CUT/frame_v.tga"); },
                 "error: data/SHOP/CUT/frame_v.tga: missing (named by data/SHOP/CUT/sprites.ini"},
        Breakage{"training_picture_of_junk",
                 [](const fs::path& d) {
                     std::ofstream(d / "data/school/waterclean_speed_3.tga",
                                   std::ios::binary | std::ios::trunc)
                         << std::string(300, 'x');
                 },
                 "error: data/school/waterclean_speed_3.tga: cannot be decoded"},
        Breakage{"school_button_deleted",
                 [](const fs::path& d) { fs::remove(d / "data/school/button_n.tga"); },
                 "error: data/school/button_n.tga: missing (named by the school)"},
        Breakage{"jpeg_cut_short",
                 [](const fs::path& d) {
                     truncateFile(d / "data/textfont.jpg",
                                  fs::file_size(d / "data/textfont.jpg") / 2);
                 },
                 "error: data/textfont.jpg: cut short"},
        Breakage{"music_list_deleted",
                 [](const fs::path& d) { fs::remove(d / "data/snd/music.ini"); },
                 "error: data/snd/music.ini: missing"},
        // The offers' texts measured in their places: a title wider than the panel's
        // column, a note long enough to be pushed up over the description, a board
        // crowded past its height.
        Breakage{"shop_title_too_wide",
                 longerEnglish("#SHOP_EP1_stone_1=Beach stones", " from the northern shore"),
                 "error: data/SHOP/menu.ini: the shop's description of stone_1: \"Beach "
                 "stones from the northern shore\" is"},
        Breakage{"shop_note_over_the_description",
                 longerEnglish("#SHOP_NOTE_GOAL=More guests also raise the goal of the next days.",
                               " More guests also raise the goal of the next days."
                               " More guests also raise the goal of the next days."),
                 "error: data/SHOP/menu.ini: the shop's note of armchair_left runs"},
        Breakage{"school_board_crowded",
                 longerEnglish("#SCHOOL_ALREADY_LEARNT=Learnt here",
                               " so far, all of it, in the order she learnt it, from the "
                               "first day on, with the help of the others and in spite of "
                               "the guests, who kept calling her away"),
                 "error: data/school/main.ini: the school's board of maid_speed_1 runs"},
        Breakage{"school_layout_deleted",
                 [](const fs::path& d) { fs::remove(d / "data/school/main.ini"); },
                 "error: data/school/main.ini: missing"}),
    [](const testing::TestParamInfo<Breakage>& i) { return std::string(i.param.name); });

// A picture's mask is optional to the engine (without it the picture is drawn with
// colour-key holes only), so a deleted mask of a 24-bit picture is a warning that names it.
TEST(CheckData, DeletedMaskIsNamedInAWarning) {
    const fs::path dir = test_support::freshScratchPath("deleted_mask_warning");
    fs::copy(fs::path(HOTEL_PACK) / "game.ini", dir / "game.ini");
    fs::copy(fs::path(HOTEL_PACK) / "data", dir / "data", fs::copy_options::recursive);
    fs::remove(dir / "data/CHARACTERS/Task/_wishes_avatar_cloud.tga");
    const CheckReport report = checkDataReport(dir.c_str());
    EXPECT_EQ(report.errors(), 0) << allLines(report);
    EXPECT_NE(allLines(report).find("warning: data/CHARACTERS/Task/_wishes_avatar_cloud.tga: "
                                    "missing: data/CHARACTERS/Task/wishes_avatar_cloud.tga is "
                                    "drawn without soft edges"),
              std::string::npos)
        << allLines(report);
    fs::remove_all(dir);
}

// Pictures the game loads by fixed names (the dialog frame, the button skin) go through
// the same sprite check: a 24-bit picture whose mask is gone is named in a warning, a
// 32-bit one (its own alpha) or one with its mask is not.
TEST(CheckData, SpriteCheckWarnsOfAMissingMaskOnlyWhereItShows) {
    const fs::path dir = test_support::freshScratchPath();
    writeTga(dir / "plain.tga", 8, 4, 24);
    writeTga32(dir / "alpha.tga", 8, 4);
    writeTga(dir / "masked.tga", 8, 4, 24);
    writeTga(dir / "_masked.tga", 8, 4, 8);
    const struct {
        const char* file;
        bool warned;
    } cases[] = {{"plain.tga", true}, {"alpha.tga", false}, {"masked.tga", false}};
    for (const auto& c : cases) {
        CheckReport report;
        const std::string file = (dir / c.file).string();
        EXPECT_TRUE(checkSprite(report, file, MaskRule::Optional).ok) << c.file;
        EXPECT_EQ(report.errors(), 0) << allLines(report);
        EXPECT_EQ(report.warnings(), c.warned ? 1 : 0) << c.file << "\n" << allLines(report);
        if (c.warned) {
            EXPECT_NE(allLines(report).find("warning: " + derivedMaskName(file) +
                                            ": missing: " + file + " is drawn without soft edges"),
                      std::string::npos)
                << allLines(report);
        }
    }
}

// An INI file cut inside a line reads as a shorter file with a clipped last line: the
// missing line end is what names it. A pack of two small tables shows it (the rest of the
// pack is missing, which the other checks report).
TEST(CheckData, IniCutInsideALineIsNamed) {
    const fs::path dir = test_support::freshScratchPath();
    fs::create_directories(dir / "data");
    fs::copy(fs::path(HOTEL_PACK) / "game.ini", dir / "game.ini");
    std::ofstream(dir / "data/cut.ini", std::ios::binary) << "[a]\r\nkey=1\r\nwait_ti";
    std::ofstream(dir / "data/whole.ini", std::ios::binary) << "[a]\r\nkey=1\r\n";
    const std::string lines = allLines(checkDataReport(dir.c_str()));
    EXPECT_NE(lines.find("warning: data/cut.ini: its last line has no line end"), std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("data/whole.ini: its last line"), std::string::npos) << lines;
}

} // namespace
