// Generation steps: every prototype's sprites.ini, anims.ini and frame strips under
// data/CHARACTERS/<name>/.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/characters/anims.h"
#include "content/characters/avatars.h"
#include "content/characters/gaits.h"
#include "content/characters/pack_writer.h"
#include "content/characters/strips.h"
#include "content/core/core.h"

namespace content::chars {
namespace {

std::string dirOf(const Look& l) {
    return "data/CHARACTERS/" + l.name + "/";
}

// Writes one sprites.ini section with its keys in a fixed order: the strip's file, the anchor (x,
// y), the frame count and the cycle time.
void section(IniBuilder& ini, const std::string& name, const std::string& file, int x, int y,
             int frames, int time) {
    ini.section(name)
        .key("name", file)
        .key("x", x)
        .key("y", y)
        .key("lenght", frames)
        .key("time", time);
}

bool isDoorman(const Look& l) {
    return l.name == "doorman";
}

// Writes one strip per view in kViews, each anchored at the shared foot offset and timed with
// kWalkFrames and kWalkTime, so hands made later can share the walk's clock.
void makeWalk(Pack& pack, const Look& l, IniBuilder& ini) {
    for (View v : kViews) {
        const Strip s = walkStrip(l, v);
        const std::string file = dirOf(l) + moveSection(v) + ".tgaz";
        writeStrip(pack, file, s.canvas, s.frames);
        section(ini, moveSection(v), file, kFootX, kFootY, kWalkFrames, kWalkTime);
    }
}

// The hands: both arms of every view, free and carrying, clocked with the walk.
void makeHands(Pack& pack, const Look& l, IniBuilder& ini) {
    // Side 0 is the left hand and side 1 the right; set 0 is the free hand ("_Free") and set 1 the
    // carrying one ("_T2", handStrip's flag true). That makes four sections per view, each at the
    // strip's own (h.x, h.y).
    for (int side = 0; side < 2; ++side)
        for (int set = 0; set < 2; ++set)
            for (View v : kViews) {
                const HandStrip h = handStrip(l, v, side, set == 1);
                const std::string key = std::string("Hand_") + (side == 0 ? "Left_" : "Right_") +
                                        viewName(v) + (set == 0 ? "_Free" : "_T2");
                const std::string file = dirOf(l) + key + ".tgaz";
                writeStrip(pack, file, h.strip.canvas, h.strip.frames);
                section(ini, key, file, h.x, h.y, kWalkFrames, kWalkTime);
            }
}

void makeStanding(Pack& pack, const Look& l, IniBuilder& ini) {
    std::vector<FramePose> frames;
    // A breathing cycle of 0, 0.5, 1, 0.5: in, out and back, four frames over 2400 ms, so 600 ms
    // each, and the loop closes smoothly on 0.
    const double breath[] = {0, 0.5, 1, 0.5};
    for (double b : breath)
        frames.push_back({standPose(l, b), {}});
    // A standing doorman shows no separate hands: his arms are in the body picture.
    const Layer layer = isDoorman(l) ? Layer::All : Layer::Body;
    const Strip s = renderFixed(l, frames, layer, kStayW, kStayH, kFootX, kFootY);
    const std::string file = dirOf(l) + "stay.tgaz";
    writeStrip(pack, file, s.canvas, s.frames);
    section(ini, "stay", file, kFootX, kFootY, 4, 2400);

    // The hover outline around the whole standing figure, hands included.
    const Strip whole = renderFixed(l, {frames[0]}, Layer::All, kStayW, kStayH, kFootX, kFootY);
    // The ring is traced from frame 0 of an all-layers render, not from the body-only strip, so it
    // also surrounds the hands.
    const Canvas ring = outlineOf(whole.canvas, kStayH, 2.5);
    const std::string ringFile = dirOf(l) + "stay_a.tgaz";
    writeStrip(pack, ringFile, ring, 1);
    section(ini, "stay_a", ringFile, kFootX, kFootY, 1, 1);
}

void makeSeated(Pack& pack, const Look& l, IniBuilder& ini) {
    // Table 0 writes "sit" (armchair) and table 1 writes "sittable". Each strip is cropped around
    // the projected seat anchor, and that anchor becomes the section's x and y.
    for (int table = 0; table < 2; ++table) {
        std::vector<FramePose> frames;
        const double breath[] = {0, 0.5, 1, 0.5};
        for (double b : breath)
            frames.push_back({sitPose(l, table != 0, b), {}});
        const V3 seat = seatAnchor(l, table != 0);
        Strip s = renderCropped(l, frames, Layer::All, project(seat));
        if (table) s = mirrored(s); // the table always draws its sitter mirrored
        const std::string name = table ? "sittable" : "sit";
        const std::string file = dirOf(l) + name + ".tgaz";
        writeStrip(pack, file, s.canvas, s.frames);
        section(ini, name, file, s.refX, s.refY, 4, 2400);
    }
}

void makeExtras(Pack& pack, const Look& l) {
    IniBuilder ini;
    struct Drawn {
        int x, y, frames;
    };
    // An entry with sameImageAs reads its anchor and frame count from here. drawn.at throws
    // std::out_of_range unless that animation came earlier in extraAnims' order.
    std::map<std::string, Drawn> drawn; // strips already written, by animation name
    for (const AnimSpec& a : extraAnims(l)) {
        // An entry that reuses another strip names that strip's file and writes no picture of its
        // own.
        std::string file = dirOf(l) + (a.sameImageAs.empty() ? a.name : a.sameImageAs) + ".tgaz";
        int x = 0, y = 0, frames = a.frames;
        if (a.sameImageAs.empty()) {
            std::vector<FramePose> fp;
            // A loop returns to its first key; a one-way move (a transition) ends on its last.
            const bool oneWay = a.name.rfind("Trans", 0) == 0;
            for (int k = 0; k < a.frames; ++k) {
                // With 8 frames, a loop samples t = 0, 0.125 … 0.875 and never reaches 1, because
                // its last key repeats its first. A one-way move samples t = k/7 and ends exactly
                // at 1. std::max keeps the divisor at least 1, so a single-frame move samples t =
                // 0.
                const double t =
                    oneWay ? double(k) / std::max(1, a.frames - 1) : double(k) / a.frames;
                const Sample smp = sampleKeys(a.keys, t);
                fp.push_back({smp.pose, smp.extras});
            }
            // A standing animation is cropped around the origin at the feet; a seated one is
            // cropped around its chair or table anchor, so it lines up with "sit" and "sittable".
            V3 ref{0, 0, 0};
            if (a.seat != Seat::Stand) ref = seatAnchor(l, a.seat == Seat::Table);
            Strip s = renderCropped(l, fp, Layer::All, project(ref));
            if (a.seat == Seat::Table) s = mirrored(s);
            writeStrip(pack, file, s.canvas, s.frames);
            x = s.refX, y = s.refY;
            drawn[a.name] = {x, y, s.frames};
        } else {
            // Another animation's strip (played the other way): its anchor and frames too.
            const Drawn& d = drawn.at(a.sameImageAs);
            x = d.x, y = d.y, frames = d.frames;
        }
        ini.section(a.name).key("name", file);
        // The drawing position of an extra animation is its feet (or seat) in the frame.
        ini.key("x", x).key("y", y).key("lenght", frames).key("time", a.timeMs);
        ini.key("forward", a.forward ? 1 : 0).key("Loops", a.loops);
    }
    // Extra animations go to their own anims.ini, built with a separate IniBuilder from
    // sprites.ini.
    pack.writeText(dirOf(l) + "anims.ini", ini.text());
}

// The calls append sections in this order, so sprites.ini lists stay, the seated strips, walk,
// hands, avatars and finally offsets. makeExtras runs after sprites.ini is written and writes its
// own file.
void makeCharacter(Pack& pack, const Look& l) {
    IniBuilder ini;
    makeStanding(pack, l, ini);
    makeSeated(pack, l, ini);
    makeWalk(pack, l, ini);
    makeHands(pack, l, ini);
    makeAvatars(pack, l, ini);
    ini.section("offsets").key("foots_offset_x", kFootX).key("foots_offset_y", kFootY);
    pack.writeText(dirOf(l) + "sprites.ini", ini.text());
    makeExtras(pack, l);
}

template <int I> void step(Pack& pack) {
    makeCharacter(pack, allLooks()[I]);
}

} // namespace

// Each step builds one prototype from allLooks()[I], and the number in the step's name matches
// that index.
HOTEL_CONTENT_STEP_COST("characters/00_mirra1", step<0>, 12);
HOTEL_CONTENT_STEP_COST("characters/01_doorman", step<1>, 8);
HOTEL_CONTENT_STEP_COST("characters/02_Maid", step<2>, 8);
HOTEL_CONTENT_STEP_COST("characters/03_biker", step<3>, 12);
HOTEL_CONTENT_STEP_COST("characters/04_Elegant", step<4>, 12);
HOTEL_CONTENT_STEP_COST("characters/05_Housewife", step<5>, 12);
HOTEL_CONTENT_STEP_COST("characters/06_LoverBoy", step<6>, 12);
HOTEL_CONTENT_STEP_COST("characters/07_English_Man", step<7>, 12);
HOTEL_CONTENT_STEP_COST("characters/08_Audio_Boy", step<8>, 12);
HOTEL_CONTENT_STEP_COST("characters/09_Katrine", step<9>, 12);
HOTEL_CONTENT_STEP_COST("characters/10_MissThick", step<10>, 12);
HOTEL_CONTENT_STEP_COST("characters/11_MissHarm", step<11>, 12);

} // namespace content::chars
