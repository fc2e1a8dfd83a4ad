// The character files as the engine reads them: every section a prototype needs, strips
// that inflate and decode with the engine's own readers, frames that divide the strips.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/characters/anims.h"
#include "content/characters/gaits.h"
#include "content/characters/pack_writer.h"
#include "content/core/core.h"
#include "files/ini.h"
#include "files/res.h"
#include "gfx/image.h"

namespace {

namespace fs = std::filesystem;

// A few characters generated once per test process, in a folder of its own (the tests
// of one executable may run as parallel processes) that goes away with the process.
class GeneratedPack {
public:
    // The folder name includes the process id, so parallel test processes each build their own
    // pack.
    GeneratedPack()
        : dir_(fs::path(HOTEL_TEST_TMP) / ("characters_pack_" + std::to_string(getpid()))) {
        // Clears anything left by an earlier process that had the same id.
        fs::remove_all(dir_);
        content::Pack pack(dir_, nullptr);
        // Runs only the four registered steps with these names, in registration order. No other
        // character is generated.
        for (const content::Step& s : content::registeredSteps())
            if (s.name == "characters/00_mirra1" || s.name == "characters/02_Maid" ||
                s.name == "characters/03_biker" || s.name == "characters/shared")
                s.fn(pack);
        // Writes the shared files after the character steps have run.
        pack.writeSharedFiles();
        // This runs inside the first call to generatedPack, so a failure is reported against
        // whichever test triggers it.
        EXPECT_TRUE(pack.errors().empty());
    }
    // The error_code overload keeps removal failures from throwing out of the destructor at
    // process exit.
    ~GeneratedPack() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

const fs::path& generatedPack() {
    // Built on the first call and destroyed at exit, so the pack is generated once per process and
    // removed when the process ends.
    static const GeneratedPack pack;
    return pack.dir();
}

struct Decoded {
    bool ok = false;
    int width = 0, height = 0, bits = 0;
};

// Loads the file's bytes with resLoad, then decodes them with the reader imgOpen picks for that
// file name. A size of zero, no reader, or a nonzero LoadMemory result all leave ok false.
Decoded decode(const fs::path& file) {
    ResBuffer bytes;
    const std::size_t size = resLoad(file.string().c_str(), bytes);
    Decoded d;
    if (size == 0) return d;
    std::unique_ptr<cFileImage> img = imgOpen(file.string().c_str());
    if (!img || img->LoadMemory(std::move(bytes), size) != 0) return d;
    return {true, img->width, img->height, img->bits};
}

// 12 named sections, plus 2 sides × 5 views × 2 sets = 20 hand sections, makes 32.
std::vector<std::string> standardSections() {
    std::vector<std::string> s{"stay",       "stay_a",        "sit",         "sittable",
                               "move_back",  "move_backside", "move_side",   "move_frontside",
                               "move_front", "avatar_smile",  "avatar_norm", "avatar_angry"};
    for (const char* side : {"Left", "Right"})
        for (const char* view : {"Back", "BackSide", "Side", "FrontSide", "Front"})
            for (const char* set : {"Free", "T2"})
                s.push_back(std::string("Hand_") + side + "_" + view + "_" + set);
    return s;
}

// Checks one sprite section: the image decodes with the engine's reader, is 32-bit
// (alpha in the image) and its height divides into `lenght` frames.
void expectSprite(const fs::path& root, const std::string& ini, const std::string& section) {
    const std::string where = ini + " [" + section + "]";
    const std::string name = iniGetString(ini.c_str(), section.c_str(), "name");
    ASSERT_FALSE(name.empty()) << where;
    // "lenght" is the key as spelled in the sprite files.
    const int frames = iniGetInt(ini.c_str(), section.c_str(), "lenght");
    const int time = iniGetInt(ini.c_str(), section.c_str(), "time");
    EXPECT_GE(frames, 1) << where;
    EXPECT_GT(time, 0) << where;
    const Decoded d = decode(root / name);
    ASSERT_TRUE(d.ok) << where << ": " << name;
    EXPECT_EQ(d.bits, 32) << where;
    // max guards against dividing by zero when "lenght" is missing. For example, a height of 1520
    // with 10 frames gives frames of 152.
    EXPECT_EQ(d.height % std::max(frames, 1), 0) << where;
}

} // namespace

TEST(CharacterPack, CompressedStripsInflateWithTheEngineReader) {
    content::Bytes raw(5000);
    // Bytes that repeat every 251 positions give the compressor real input to pack.
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<uint8_t>(i * 7 % 251);
    const content::Bytes packed = content::chars::compressResource(raw);
    ResBuffer out;
    // resInflate must return the original 5000 bytes, and they must match byte for byte.
    ASSERT_EQ(resInflate(packed.data(), packed.size(), out), raw.size());
    EXPECT_EQ(0, std::memcmp(out.get(), raw.data(), raw.size()));
}

TEST(CharacterPack, EveryStandardSectionLoads) {
    const fs::path& root = generatedPack();
    for (const char* who : {"Maid", "biker"}) {
        const std::string ini = (root / "data/CHARACTERS" / who / "sprites.ini").string();
        for (const std::string& s : standardSections())
            expectSprite(root, ini, s);
        // Both characters must share foots_offset_x = 39 and the foot height kFootY.
        EXPECT_EQ(iniGetInt(ini.c_str(), "offsets", "foots_offset_x"), 39) << who;
        EXPECT_EQ(iniGetInt(ini.c_str(), "offsets", "foots_offset_y"), content::chars::kFootY)
            << who;
    }
}

TEST(CharacterPack, EveryExtraAnimationTheGamePlaysExists) {
    const fs::path& root = generatedPack();
    for (const char* who : {"mirra1", "Maid", "biker"}) {
        const std::string ini = (root / "data/CHARACTERS" / who / "anims.ini").string();
        for (const std::string& a : content::chars::extraAnimNames(who)) {
            expectSprite(root, ini, a);
            // The anchor (feet or seat) lies inside the frame, under the figure.
            const Decoded d = decode(root / iniGetString(ini.c_str(), a.c_str(), "name"));
            // The frame height is the strip height divided by the frame count, with the same guard
            // against zero.
            const int frameH = d.height / std::max(1, iniGetInt(ini.c_str(), a.c_str(), "lenght"));
            const int x = iniGetInt(ini.c_str(), a.c_str(), "x");
            const int y = iniGetInt(ini.c_str(), a.c_str(), "y");
            EXPECT_GT(x, 0) << who << " " << a;
            EXPECT_LT(x, d.width) << who << " " << a;
            // The anchor lies in the lower half of a frame, at most 2 pixels below its bottom
            // edge.
            EXPECT_GT(y, frameH / 2) << who << " " << a;
            EXPECT_LE(y, frameH + 2) << who << " " << a;
            const int loops = iniGetInt(ini.c_str(), a.c_str(), "Loops");
            EXPECT_GE(loops, 1) << who << " " << a;
        }
    }
}

TEST(CharacterPack, WalkFramesShareOneWidthSoMirroredViewsLineUp) {
    // Mirrored views place hands by the side view's width: every walk view must match it.
    const fs::path& root = generatedPack();
    const std::string ini = (root / "data/CHARACTERS/biker/sprites.ini").string();
    // The side view is the width the mirrored views are measured against.
    const Decoded side = decode(root / iniGetString(ini.c_str(), "move_side", "name"));
    for (const char* s : {"move_back", "move_backside", "move_frontside", "move_front"}) {
        const Decoded d = decode(root / iniGetString(ini.c_str(), s, "name"));
        EXPECT_EQ(d.width, side.width) << s;
        EXPECT_EQ(d.height, side.height) << s;
    }
}

TEST(CharacterPack, SharedCloudSpritesAreWritten) {
    const fs::path& root = generatedPack();
    const Decoded ring = decode(root / "data/CHARACTERS/Task/prokrutka.tga");
    ASSERT_TRUE(ring.ok);
    // The strip's height must split into 20 equal frames.
    EXPECT_EQ(ring.height % 20, 0) << "the patience ring has 20 frames";
    for (const char* f : {"shadow.tga", "Task/task_cloud.tga", "Task/repair.tga"})
        EXPECT_TRUE(decode(root / "data/CHARACTERS" / f).ok) << f;
    const std::string sprites = (root / "data/sprites.ini").string();
    // These shared sprites are found through the names in the top-level sprites.ini, not by fixed
    // paths.
    for (const char* s : {"wishes_avatar_cloud", "wishes_stroke", "task_cloud_a",
                          "wishes_task_clean", "task_checkmark"})
        EXPECT_TRUE(decode(root / iniGetString(sprites.c_str(), s, "name")).ok) << s;
}
