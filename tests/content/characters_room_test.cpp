// Room around the figures of the built pack, read with the engine's own image reader: a
// walking or standing frame must not cut its figure at the bottom (feet and hems) and
// must leave the soles room for their shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/ini.h"
#include "files/res.h"
#include "gfx/image.h"

namespace {

namespace fs = std::filesystem;

const char* const kPrototypes[] = {"mirra1",    "doorman",   "Maid",      "biker",
                                   "Elegant",   "Housewife", "LoverBoy",  "English_Man",
                                   "Audio_Boy", "Katrine",   "MissThick", "MissHarm"};

// Alpha above this counts as drawn: the anti-aliased fringe of a shape is fainter.
constexpr int kInkAlpha = 24;

struct Alpha {
    int width = 0, height = 0;
    std::vector<uint8_t> a;
};

Alpha loadAlpha(const fs::path& file) {
    Alpha out;
    ResBuffer bytes;
    const std::size_t size = resLoad(file.string().c_str(), bytes);
    std::unique_ptr<cFileImage> img = imgOpen(file.string().c_str());
    if (size == 0 || !img || img->LoadMemory(std::move(bytes), size) != 0) return out;
    out.width = img->width, out.height = img->height;
    out.a.resize(static_cast<std::size_t>(out.width) * out.height);
    img->GetAlpha({out.a.data(), 1, out.width, out.width, out.height}, 8, 0);
    return out;
}

// Lowest drawn row of every frame of a strip (-1 for an empty frame).
std::vector<int> lowestRows(const Alpha& img, int frames) {
    const int fh = img.height / frames;
    std::vector<int> lowest(frames, -1);
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.a[(f * fh + y) * img.width + x] > kInkAlpha) lowest[f] = y;
    return lowest;
}

} // namespace

TEST(CharacterRoom, WalkingAndStandingFramesLeaveRoomUnderTheSoles) {
    const fs::path root = HOTEL_PACK;
    for (const char* who : kPrototypes) {
        const std::string ini = (root / "data/CHARACTERS" / who / "sprites.ini").string();
        const int footY = iniGetInt(ini.c_str(), "offsets", "foots_offset_y");
        for (const char* section : {"move_back", "move_backside", "move_side", "move_frontside",
                                    "move_front", "stay", "stay_a"}) {
            const std::string where = std::string(who) + " " + section;
            const int frames = std::max(1, iniGetInt(ini.c_str(), section, "lenght"));
            const Alpha img = loadAlpha(root / iniGetString(ini.c_str(), section, "name"));
            ASSERT_GT(img.height, 0) << where;
            const int frameH = img.height / frames;
            // The feet stand inside the frame, with the room below them.
            EXPECT_LE(footY, frameH - 8) << where;
            // Nothing reaches the last two rows (a cut sole or hem shows a straight edge)
            // and the soles keep 8 rows free under them, in every frame.
            const std::vector<int> lowest = lowestRows(img, frames);
            const auto worst = std::max_element(lowest.begin(), lowest.end());
            EXPECT_LE(*worst, frameH - 1 - 8)
                << where << " frame " << (worst - lowest.begin()) << ": lowest drawn row " << *worst
                << " of " << frameH;
            EXPECT_EQ(std::count(lowest.begin(), lowest.end(), -1), 0) << where << ": empty frame";
        }
    }
}
