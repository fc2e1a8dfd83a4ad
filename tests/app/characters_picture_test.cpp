// Characters walking a fixed route on an empty floor, through the real frame loop:
// a small pack of solid-coloured strips (each view and frame its own colour, a
// marker column on the image's left edge, hands and a cup in colours of their
// own) is loaded the way the prototypes are, copied into two level characters
// and driven by the root window. Pictures are saved at chosen steps as the
// --screenshot option saves them and checked by reading their pixels.
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/screenshot.h"
#include "files/ini.h"
#include "files/log.h"
#include "files/res.h"
#include "game/actors/actor_context.h"
#include "game/actors/hero.h"
#include "game/actors/walk_grid.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "shell_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};
// Colours exact in 5-6-5: red and blue multiples of 8, green of 4.
constexpr Rgb kFloor{96, 96, 96};
constexpr Rgb kMarker{248, 248, 248};
constexpr Rgb kLeftHand{248, 0, 248};
constexpr Rgb kRightHand{0, 252, 248};
constexpr Rgb kCup{248, 0, 0};
constexpr int kFrameW = 78, kFrameH = 172, kStayW = 84, kStayH = 173;
constexpr int kWalkFrames = 10, kWalkCycle = 560;

uint16_t to565(Rgb c) {
    return static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
}
// Body colour of a view (0 stay, 1..5 the walk strips) and frame.
Rgb bodyColor(int view, int frame) {
    return {40 + view * 32, 8 + frame * 16, 200};
}

void writeTga(const fs::path& file, int w, int h, const std::function<Rgb(int, int)>& color) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const uint8_t header[18] = {0,
                                0,
                                2,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                static_cast<uint8_t>(w & 255),
                                static_cast<uint8_t>(w >> 8),
                                static_cast<uint8_t>(h & 255),
                                static_cast<uint8_t>(h >> 8),
                                32,
                                0x28};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = color(x, y);
            const char px[4] = {static_cast<char>(c.b), static_cast<char>(c.g),
                                static_cast<char>(c.r), static_cast<char>(255)};
            out.write(px, 4);
        }
}

// A pack with one character, "Walker", and a cup in data/sprites.ini.
void writePack(const fs::path& root) {
    const fs::path dir = root / "data/CHARACTERS/Walker";
    fs::create_directories(dir);
    std::ofstream ini(dir / "sprites.ini");
    ini << "[offsets]\nfoots_offset_x=39\nfoots_offset_y=169\n";
    const char* walks[] = {"move_back", "move_backside", "move_side", "move_frontside",
                           "move_front"};
    for (int v = 0; v < 5; ++v) {
        writeTga(dir / (std::string(walks[v]) + ".tga"), kFrameW, kFrameH * kWalkFrames,
                 [v](int x, int y) { return x < 2 ? kMarker : bodyColor(v + 1, y / kFrameH); });
        ini << "[" << walks[v] << "]\nname=data/CHARACTERS/Walker/" << walks[v]
            << ".tga\nx=39\ny=169\nlenght=10\ntime=560\n";
    }
    writeTga(dir / "stay.tga", kStayW, kStayH * 4,
             [](int x, int y) { return x < 2 ? kMarker : bodyColor(0, y / kStayH); });
    ini << "[stay]\nname=data/CHARACTERS/Walker/stay.tga\nx=39\ny=169\nlenght=4\ntime=2400\n";
    // Hands: 6 x 6 squares sticking out 10 pixels left (left hand) and right of the frame.
    writeTga(dir / "left.tga", 6, 6, [](int, int) { return kLeftHand; });
    writeTga(dir / "right.tga", 6, 6, [](int, int) { return kRightHand; });
    for (const char* view : {"Back", "BackSide", "Side", "FrontSide", "Front"}) {
        ini << "[Hand_Left_" << view
            << "_Free]\nname=data/CHARACTERS/Walker/left.tga\nx=-10\ny=60\n";
        ini << "[Hand_Right_" << view
            << "_Free]\nname=data/CHARACTERS/Walker/right.tga\nx=" << kFrameW + 4 << "\ny=60\n";
    }
    writeTga(root / "data/cup.tga", 8, 8, [](int, int) { return kCup; });
    std::ofstream(root / "data/sprites.ini") << "[cup]\nname=data/cup.tga\nx=-4\ny=-4\n";
}

class CupHolder : public cCommandTarget {
public:
    void Draw() override {}
    void Update(int) override {}
    int HitTest(int32_t) override { return 0; }
    void Take(cHero& c) override { c.PopCommand(); }
    void Use(cHero& c, int) override { c.PopCommand(); }
    void Visit(cHero& c, int) override { c.PopCommand(); }
    void HandOver(cHero& c, cHero&) override { c.PopCommand(); }
    void HandKey(cHero& c, cHero&) override { c.PopCommand(); }
    void Repair(cHero& c, int) override { c.PopCommand(); }
    void DrawCloud(cHero&, int, int, uint32_t) override {}
};

// The screen: an empty floor and its characters, drawn by depth.
class FloorScreen : public UIWnd {
public:
    std::array<cHero, 2> heroes;
    int Update(int ms) override {
        for (cHero& h : heroes)
            h.Update(ms);
        return UIWnd::Update(ms);
    }
    int Draw() override {
        sSprite* t = grGetTarget();
        grFillRect(0, 0, t->width, t->height, 0xFF000000u | 96u << 16 | 96u << 8 | 96u);
        cHero* order[2] = {&heroes[0], &heroes[1]};
        if (order[1]->depthKey < order[0]->depthKey) std::swap(order[0], order[1]);
        for (cHero* h : order)
            h->Draw();
        return 1;
    }
};

class CharactersPicture : public ShellTest {
protected:
    fs::path dir;
    fs::path previous = fs::current_path();
    UIWnd realRoot;
    FloorScreen* screen = nullptr;
    sSprite* back = nullptr;
    CupHolder cup;

    void SetUp() override {
        ShellTest::SetUp();
        dir = test_support::freshScratchPath("characters_picture");
        writePack(dir);
        fs::current_path(dir);
        iniRelease();
        resClearPathCache();
        errSetLogFolder(dir.c_str());
        grResetState();
        ResetWalkGrid();
        ResetActorContext();
        back = grCreateSprite(1024, 768, "");
        grSetTarget(back);

        cHero prototype;
        LoadLook("Walker", prototype);
        LoadIniSprite(cup.inHand.image, "cup");
        screen = new FloorScreen;
        for (cHero& h : screen->heroes) {
            CopyLook(prototype, h);
            h.present = 1;
            h.alpha = 255;
        }
        cHero& walker = screen->heroes[0];
        walker.x = 200, walker.y = 400;
        walker.lastTarget = {200, 400};
        walker.leftHand.thing = &cup.inHand;
        walker.GoTo(600, 400);
        walker.GoTo(600, 600);
        cHero& stander = screen->heroes[1];
        stander.x = 800, stander.y = 300;
        stander.lastTarget = {800, 300};
        appSetRootWindow(&realRoot);
        realRoot.AddChild(screen);
    }
    void TearDown() override {
        appSetRootWindow(nullptr);
        grResetState();
        iniRelease();
        errSetLogFolder(nullptr);
        fs::current_path(previous);
        ShellTest::TearDown();
    }
    // Runs frames of 25 ms until the loop has run the given number of steps, then
    // saves the picture as the --screenshot option does.
    fs::path RunTo(uint64_t steps) {
        while (appState().stepsRun < steps) {
            g_fakeNow += 25000;
            appFrame();
        }
        EXPECT_EQ(appState().stepsRun, steps);
        const fs::path png = dir / ("step" + std::to_string(steps) + ".png");
        EXPECT_TRUE(appScreenshot(png.c_str()));
        return png;
    }
    uint16_t At(int x, int y) {
        grLock(back);
        return back->pixels[y * back->pitch / 2 + x];
    }
};

TEST_F(CharactersPicture, WalkerAndStanderAtChosenSteps) {
    // Walking right at 200 px/s: the first step finds the path, each later one
    // moves 5 pixels. The walk clock starts with the second step.
    for (uint64_t step : {21u, 40u}) {
        SCOPED_TRACE(step);
        const fs::path png = RunTo(step);
        EXPECT_GT(fs::file_size(png), 100u);
        const int x = 200 + 5 * static_cast<int>(step - 1), y = 400;
        const int frame =
            (25 * static_cast<int>(step - 1)) % kWalkCycle / (kWalkCycle / kWalkFrames);
        const int left = x - 39, top = y - 169; // the body frame's corner
        // Facing right is the side strip mirrored: the marker column is on the right.
        EXPECT_EQ(At(left + 40, top + 20), to565(bodyColor(3, frame)));
        EXPECT_EQ(At(left + kFrameW - 1, top + 20), to565(kMarker));
        EXPECT_EQ(At(left, top + 20), to565(bodyColor(3, frame)));
        EXPECT_EQ(At(left - 1, top + 20), to565(kFloor));
        EXPECT_EQ(At(left + kFrameW, top + 20), to565(kFloor));
        // Hands, mirrored in the side strip's box: the left hand sticks out on the right.
        const int fx = x - 39, fy = y - 172;
        EXPECT_EQ(At(fx + kFrameW + 10 - 6, fy + 60), to565(kLeftHand));
        EXPECT_EQ(At(fx - 10, fy + 60), to565(kRightHand));
    }

    // Turned the corner and walking down: the front strip unmirrored, the cup in
    // the left hand in front of the body at the corner + (68, 72), grip centred.
    const uint64_t down = 1 + 80 + 1 + 20; // path to (600, 400), arrival, new path, 20 steps
    RunTo(down);
    const int y = 400 + 5 * 19;
    const int fx = 600 - 39, fy = y - 172;
    EXPECT_EQ(At(fx + 68, fy + 72), to565(kCup));
    EXPECT_EQ(At(fx + 68 - 5, fy + 72), to565(bodyColor(5, (25 * 19) % kWalkCycle / 56)));
    EXPECT_EQ(At(fx + 1, fy + 20), to565(kMarker)); // unmirrored: marker on the left
    EXPECT_EQ(At(fx - 10, fy + 60), to565(kLeftHand));

    // The stander: the stand strip, its frame by the command clock (never reset
    // without commands, 2400 ms over 4 frames), its hands at the stand corner.
    const int sx = 800, sy = 300;
    const int standFrame = (25 * static_cast<int>(down)) % 2400 / 600;
    EXPECT_EQ(At(sx - 39 + 40, sy - 169 + 20), to565(bodyColor(0, standFrame)));
    EXPECT_EQ(At(sx - 39 + 2, sy - 169 + 20), to565(bodyColor(0, standFrame)));
    EXPECT_EQ(At(sx - 39 - 10, sy - 172 + 60), to565(kLeftHand));
}

} // namespace
