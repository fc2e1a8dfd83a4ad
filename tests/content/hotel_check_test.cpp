// The hotel checks of the validator catch what would strand a character or break the
// shop: an object's floor area over another object's access point, a repair point no
// path reaches, an upgrade that adds an object the building lacks, a bought piece under
// a staff corner of the panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/check_data/check_registry.h"
#include "app/check_data/hotel_checks.h"
#include "app/check_data/hotel_layout.h"
#include "game/actors/walk_grid.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Sets a key of one section of an INI file written by the generator (CR LF lines).
void setKey(const fs::path& p, const std::string& section, const std::string& key,
            const std::string& value) {
    std::string text = readAll(p);
    const std::size_t s = text.find("[" + section + "]\r\n");
    ASSERT_NE(s, std::string::npos) << section;
    const std::size_t k = text.find("\r\n" + key + "=", s);
    const std::size_t next = text.find("\r\n[", s + 1);
    ASSERT_TRUE(k != std::string::npos && (next == std::string::npos || k < next)) << key;
    const std::size_t end = text.find("\r\n", k + 2);
    text.replace(k + 2, end - (k + 2), key + "=" + value);
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

struct HotelBreakage {
    const char* name;
    std::function<void(const fs::path&)> breakIt;
    const char* expected; // part of an error line
};

// The hotels' part of the generated pack in a scratch folder, to be broken there.
fs::path hotelPackCopy(const std::string& name) {
    const fs::path dir = test_support::freshScratchPath(name);
    const fs::path pack(HOTEL_PACK);
    fs::create_directories(dir / "data");
    fs::copy(pack / "game.ini", dir / "game.ini");
    for (const char* f :
         {"sprites.ini", "translation.ini", "balance.ini", "balance_hotel_upgrade_1.ini",
          "balance_hotel_upgrade_3.ini", "balance_personal_upgrade.ini"})
        fs::copy(pack / "data" / f, dir / "data" / f);
    for (const char* d : {"OBJECTS", "SHOP"})
        fs::copy(pack / "data" / d, dir / "data" / d, fs::copy_options::recursive);
    // The characters only have to be there (objects name their animations).
    fs::create_directory_symlink(pack / "data/CHARACTERS", dir / "data/CHARACTERS");
    return dir;
}

class BrokenHotels : public testing::TestWithParam<HotelBreakage> {};

TEST_P(BrokenHotels, AreReported) {
    const HotelBreakage& b = GetParam();
    const fs::path dir = hotelPackCopy(std::string("hotel_") + b.name);
    const CheckReport clean = checkDataReport(dir.c_str());
    for (const std::string& l : clean.lines())
        if (l.rfind("error", 0) == 0) {
            EXPECT_EQ(l.find("epizode1"), std::string::npos) << "before the breakage: " << l;
        }
    b.breakIt(dir);
    const CheckReport report = checkDataReport(dir.c_str());
    std::string lines;
    for (const std::string& l : report.lines())
        if (l.find("epizode1") != std::string::npos || l.find("EP1") != std::string::npos)
            lines += l + "\n";
    EXPECT_NE(lines.find(b.expected), std::string::npos) << lines;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Content, BrokenHotels,
    testing::Values(
        HotelBreakage{"area_over_access",
                      [](const fs::path& d) {
                          // The desk's left piece grows back over the news rack's access.
                          setKey(d / "data/OBJECTS/epizode1.ini", "reception_left", "AreaY1",
                                 "-100");
                      },
                      "news access point (400, 420) lies on a blocked cell (the area of "
                      "reception_left)"},
        HotelBreakage{"access_in_own_area",
                      [](const fs::path& d) {
                          setKey(d / "data/OBJECTS/epizode1.ini", "coffee", "AccessYS", "90");
                      },
                      "lies on a blocked cell (the area of coffee)"},
        HotelBreakage{"upgrade_adds_missing_object",
                      [](const fs::path& d) {
                          setKey(d / "data/SHOP/EP1/upgrades.ini", "lamp_1", "add",
                                 "lamp_1;lamp_9;");
                      },
                      "add names lamp_9, which is no object of data/objects/epizode1.ini"},
        HotelBreakage{"sprite_section_missing",
                      [](const fs::path& d) {
                          setKey(d / "data/OBJECTS/epizode1.ini", "phone", "TaskSprite",
                                 "task_nothing");
                      },
                      "TaskSprite names [task_nothing]"},
        HotelBreakage{"seat_under_the_panel",
                      [](const fs::path& d) {
                          // The bought armchair back under the maid's corner of the panel.
                          setKey(d / "data/sprites.ini", "ep1_armchair_left", "x", "60");
                      },
                      "error: data/objects/epizode1.ini: fully upgraded: armchair_left picture "
                      "(60, 576)-(190, 696) lies under a staff corner of the panel"},
        HotelBreakage{"walk_across_a_seat",
                      [](const fs::path& d) {
                          // The second seat's floor back to the strip at its feet: walkers
                          // to the seats behind it cross its back.
                          setKey(d / "data/OBJECTS/epizode1.ini", "armchair_right", "AreaY1", "74");
                      },
                      "error: data/objects/epizode1.ini: fully upgraded: the walk from the "
                      "armchair_left access point to the room_u_4 access point passes through "
                      "armchair_right"}),
    [](const testing::TestParamInfo<HotelBreakage>& i) { return std::string(i.param.name); });

// The walks of the guests, maid and doorman in all four hotels, new and fully upgraded:
// every piece is walked around or passed behind on floor that goes on there (the
// generated pack is clean). In the city hotel, a table, a palm planter and the telephone's
// desk piece each standing on less floor than their pictures are reported as errors.
TEST(HotelWalkCheck, EveryHotelsPiecesAreWalkedAround) {
    const fs::path dir = hotelPackCopy("hotel_walks");
    auto crossings = [&](const char* file) {
        std::string lines;
        const CheckReport report = checkDataReport(dir.c_str());
        for (const std::string& l : report.lines())
            if (l.find(file) != std::string::npos && l.find("passes through") != std::string::npos)
                lines += l + "\n";
        return lines;
    };
    EXPECT_EQ(crossings("epizode"), "");
    const struct {
        const char* section;
        const char* key;
        const char* value;
        const char* reported;
    } breakages[] = {
        // The laid table's floor back to its front half: the walk to the left seat
        // crosses the table top.
        {"table_for_eat_u", "AreaY1", "50", "passes through table_for_eat_u"},
        // The palm's floor only the last 10 pixels under its pot.
        {"stone_1", "AreaY1", "96", "passes through stone_1"},
        // The telephone's piece without the cell beyond its corner: the walk from the
        // entrance to the desk cuts the corner diagonally.
        {"reception_u_right", "AreaX2", "49", "passes through reception_u_right"},
    };
    const fs::path ini = dir / "data/OBJECTS/epizode3.ini";
    const std::string fixed = readAll(ini);
    for (const auto& b : breakages) {
        setKey(ini, b.section, b.key, b.value);
        const std::string found = crossings("epizode3");
        EXPECT_NE(found.find(b.reported), std::string::npos) << b.section << "\n" << found;
        EXPECT_EQ(found.rfind("error", 0), 0u) << found;
        std::ofstream(ini, std::ios::binary | std::ios::trunc) << fixed;
    }
    fs::remove_all(dir);
}

// A repair point on a free cell that a ring of blocked cells cuts off from the entrance.
TEST(HotelLayoutCheck, ReportsAnUnreachableRepairPoint) {
    ResetWalkGrid();
    SetWalkGridExtent(103, 77);
    BlockArea(40, 40, 50, 40);
    BlockArea(40, 50, 50, 50);
    BlockArea(40, 40, 40, 50);
    BlockArea(50, 40, 50, 50);
    HotelLayout l;
    l.episode = 1;
    l.objectFile = "data/objects/epizode1.ini";
    l.maxGridX = 103;
    l.start = {"entrance", 1020, 580};
    HotelObject phone;
    phone.name = "phone";
    phone.hasRepair = true;
    phone.repairX = 450, phone.repairY = 450;
    phone.hasAccess = true;
    phone.accessX = 600, phone.accessY = 600;
    l.objects.push_back(phone);
    l.rooms = 1;
    HotelObject desk;
    desk.name = "reception";
    l.objects.push_back(desk);
    CheckReport report;
    checkHotelLayout(report, l, "test");
    ASSERT_EQ(report.errors(), 1);
    EXPECT_NE(report.lines()[0].find("phone repair point (450, 450) cannot be reached"),
              std::string::npos)
        << report.lines()[0];
    ResetWalkGrid();
}

// Pictures against the staff corners of the panel, in a hotel as wide as the screen and
// in the wide one that scrolls: a view that has scrolled a picture off the screen does
// not count as seeing it, and a palm leaning out of the hotel is judged by its part inside.
TEST(HotelLayoutCheck, APictureMustBeSeenWholeClearOfTheCorners) {
    const struct {
        const char* what;
        int width; // the hotel's
        HotelRect picture;
        bool reported;
    } cases[] = {
        {"a seat over the maid's corner", 1024, {60, 576, 190, 696}, true},
        {"a seat over the doorman's corner", 1024, {850, 576, 980, 696}, true},
        {"a seat above the corners", 1024, {60, 466, 190, 586}, false},
        {"a palm leaning out at the right", 1024, {927, 178, 1097, 508}, false},
        {"the wide hotel's left seat, under the corner at every scroll",
         1416,
         {80, 526, 210, 646},
         true},
        {"the wide hotel's seat seen clear once scrolled", 1416, {980, 576, 1110, 696}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWalkGrid();
        SetWalkGridExtent(c.width / 10, 77);
        HotelLayout l;
        l.episode = c.width > 1024 ? 4 : 1;
        l.objectFile = "data/objects/epizode1.ini";
        l.maxGridX = c.width / 10;
        l.backgroundWidth = c.width;
        l.rooms = 1;
        HotelObject desk;
        desk.name = "reception";
        l.objects.push_back(desk);
        HotelObject seat;
        seat.name = "armchair_left";
        seat.hasSprite = true;
        seat.sprite = c.picture; // no picture file: the whole rectangle counts as opaque
        l.objects.push_back(seat);
        CheckReport report;
        checkHotelLayout(report, l, "test");
        std::string lines;
        for (const std::string& line : report.lines())
            lines += line + "\n";
        EXPECT_EQ(lines.find("lies under a staff corner of the panel") != std::string::npos,
                  c.reported)
            << lines;
    }
    ResetWalkGrid();
}

} // namespace
