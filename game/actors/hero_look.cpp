// Loading a character's look, copying it from a prototype, and its extra
// animations.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/text.h"
#include "files/ini.h"
#include "files/log.h"
#include "game/actors/hero.h"
#include "gfx/sprite.h"

namespace {

// The same three shared files serve every character, and LoadLook loads them again for each
// character it loads.
constexpr const char* kShadowFile = "data/CHARACTERS/shadow.tga";
constexpr const char* kProgressFile = "data/CHARACTERS/Task/prokrutka.tga";
constexpr const char* kCloudFile = "data/CHARACTERS/Task/task_cloud.tga";
constexpr int kProgressFrames = 20;
constexpr int kProgressPeriod = 20;

// Section names of the standard animations, in field order.
constexpr const char* kStandardSections[kStandardAnimCount] = {
    "move_back", "move_backside", "move_side", "move_frontside", "move_front",
    "stay",      "stay_a",        "sit",       "sittable"};
// Listed in eHandView order, so one index picks both the section name and the slot
// hand.sprites[set][view].
constexpr const char* kViewNames[kHandViews] = {"Back", "BackSide", "Side", "FrontSide", "Front"};
// The two hand sets that are read; the third stays empty.
constexpr const char* kSetSuffixes[2] = {"Free", "T2"};

// Builds the path under the character's folder; snprintf cuts it at 255 characters rather than
// running past the buffer.
std::string characterFile(const char* name, const char* file) {
    char path[256];
    std::snprintf(path, sizeof path, "data/CHARACTERS/%s/%s", name, file);
    return path;
}

// Reads ten sections per hand, two sets by five views; for example, set 1, view kViewSide and side
// "Left" read section "Hand_Left_Side_T2".
void loadHand(sHandBlock& hand, const char* side, const char* spritesIni) {
    for (int set = 0; set < 2; ++set)
        for (int view = 0; view < kHandViews; ++view) {
            char section[64];
            std::snprintf(section, sizeof section, "Hand_%s_%s_%s", side, kViewNames[view],
                          kSetSuffixes[set]);
            LoadIniSprite(hand.sprites[set][view], section, spritesIni);
        }
    // Set 2 is emptied on every load, so it never keeps sprites from an earlier load of the same
    // block.
    hand.sprites[2] = {};
}

// A null text gives an empty name, and a longer text is cut to N - 1 characters; the last byte is
// always set to 0 because strncpy writes no terminator when it cuts.
template <std::size_t N> void copyName(std::array<char, N>& out, const char* text) {
    std::strncpy(out.data(), text ? text : "", N - 1);
    out[N - 1] = '\0';
}

} // namespace

// Resets the queue, the planned hands and the command clock before the look is loaded.
void LoadLook(const char* name, cHero& c) {
    c.shadow = grLoadSprite(kShadowFile);
    copyName(c.name, name);
    c.plannedLeft.thing = nullptr;
    c.plannedRight.thing = nullptr;
    c.commandClock = 0;
    c.ClearQueue();

    // Built from the stored name, so a name cut by copyName reads the folder of the cut name;
    // AddAnim builds its path the same way.
    const std::string sprites = characterFile(c.name.data(), "sprites.ini");
    const char* s = sprites.c_str();
    // The stand animations first, then the walk views, as the file lists them.
    for (int i : {kAnimStay, kAnimStayOutline, kAnimSit, kAnimSitTable, kAnimMoveBack,
                  kAnimMoveBackSide, kAnimMoveSide, kAnimMoveFrontSide, kAnimMoveFront})
        LoadIniSprite(c.standard[i], kStandardSections[i], s);
    // isLeft is set here on each load, because loadHand fills only the sprites.
    c.leftHand.isLeft = 1;
    loadHand(c.leftHand, "Left", s);
    c.rightHand.isLeft = 0;
    loadHand(c.rightHand, "Right", s);
    LoadIniSprite(c.avatarSmile, "avatar_smile", s);
    LoadIniSprite(c.avatarNorm, "avatar_norm", s);
    LoadIniSprite(c.avatarAngry, "avatar_angry", s);

    // These three sections are read without a file argument, from the shared files rather than the
    // character's sprites.ini.
    LoadIniSprite(c.wishesAvatarCloud, "wishes_avatar_cloud");
    LoadIniSprite(c.wishesStroke, "wishes_stroke");
    LoadIniSprite(c.taskCloudOutline, "task_cloud_a");

    c.progressSprite = grLoadSprite(kProgressFile);
    grSetAnim(c.progressSprite, kProgressPeriod, kProgressFrames);
    c.cloudSprite = grLoadSprite(kCloudFile);

    // The foot point inside a body frame, read from the offsets section; Draw anchors the body and
    // the hover outline on it.
    c.footX = static_cast<int16_t>(iniGetInt(s, "offsets", "foots_offset_x"));
    c.footY = static_cast<int16_t>(iniGetInt(s, "offsets", "foots_offset_y"));
    // No extra animation plays after a load, and the animation clock starts from 0.
    c.CurrentAnim = nullptr;
    c.animClock = 0;
}

// Takes the first free slot, so slots filled only through AddAnim stay contiguous from the front,
// which the copy loop in CopyLook depends on.
void AddAnim(cHero& c, const char* name) {
    auto slot = std::find_if(c.anims.begin(), c.anims.end(),
                             [](const sExtraAnim& a) { return a.isFree(); });
    if (slot == c.anims.end()) return;
    const std::string anims = characterFile(c.name.data(), "anims.ini");
    LoadIniSprite(slot->sprite, name, anims.c_str());
    // Only a value of exactly 1 plays forward; any other value that is read plays down from the
    // end.
    slot->forward = iniGetInt(anims.c_str(), name, "forward") == 1 ? 1 : 0;
    copyName(slot->name, name);
    const int loops = iniGetInt(anims.c_str(), name, "Loops");
    // A zero or negative loop count counts as one cycle.
    slot->loops = loops > 0 ? loops : 1;
    slot->mirror = 0;
}

// Copies the look but not position, movement or service state; the shadow, progress and cloud
// pointers end up pointing at the prototype's sprites.
void CopyLook(const cHero& p, cHero& c) {
    c.name = p.name;
    c.shadow = p.shadow;
    c.standard = p.standard;
    c.leftHand = p.leftHand;
    c.rightHand = p.rightHand;
    c.avatarSmile = p.avatarSmile;
    c.avatarNorm = p.avatarNorm;
    c.avatarAngry = p.avatarAngry;
    c.wishesAvatarCloud = p.wishesAvatarCloud;
    c.wishesStroke = p.wishesStroke;
    c.taskCloudOutline = p.taskCloudOutline;
    c.progressSprite = p.progressSprite;
    c.cloudSprite = p.cloudSprite;
    c.footX = p.footX;
    c.footY = p.footY;
    // Copies slots from the front up to the prototype's first free one and leaves the character's
    // later slots untouched.
    for (int i = 0; i < kExtraAnimSlots && !p.anims[i].isFree(); ++i)
        c.anims[i] = p.anims[i];
    c.commandClock = 0;
    c.ClearQueue();
    c.plannedLeft.thing = nullptr;
    c.plannedRight.thing = nullptr;
    c.CurrentAnim = nullptr;
    c.animClock = 0;
}

// The floor of 1 lets callers divide by the cycle and keeps a held animation's length above 0.
int sExtraAnim::cycle() const {
    const int period = sprite.sprite ? grPeriod(sprite.sprite) : sprite.time;
    return std::max(1, period);
}

// Checks the stored length against the wanted length first, so "Breath" never matches
// "BreatheAndWink", and then compares the characters without regard to case; strnlen stays inside
// the fixed array.
int cHero::FindAnim(std::string_view wanted) const {
    for (int i = 0; i < kExtraAnimSlots; ++i) {
        const sExtraAnim& a = anims[i];
        if (a.isFree()) continue;
        const std::size_t n = strnlen(a.name.data(), a.name.size());
        if (n == wanted.size() && asciiCompareNoCase(a.name.data(), wanted.data(), n) == 0)
            return i;
    }
    return -1;
}

// A null name becomes an empty one, which no taken slot can match, because taken names have at
// least one character.
int cHero::AnimLength(const char* animName) const {
    const int i = FindAnim(animName ? animName : "");
    return i < 0 ? 0 : anims[i].cycle();
}

void cHero::PlayAnim(int duration, const char* animName, int hold, int mirror) {
    const int i = FindAnim(animName ? animName : "");
    if (i < 0) {
        // Names come from object files: a name this character lacks plays nothing.
        errPrint("Character %s has no animation \"%s\"\n", name.data(), animName ? animName : "");
        return;
    }
    sExtraAnim& slot = anims[i];
    CurrentAnim = &slot;
    slot.mirror = static_cast<uint8_t>(mirror);
    cIniSprite& d = slot.sprite;
    // Both values are floored at 1: time divides duration below, and frames is passed to
    // grSetAnim.
    const int time = std::max<int>(1, d.time);
    const int frames = std::max<int>(1, d.lenght);
    // Counts the whole cycles that fit: duration 1200 with time 500 gives 2 loops, and the extra
    // 200 ms is dropped. With duration <= 0 the slot keeps the loops it already had.
    if (duration > 0) slot.loops = duration / time;
    // A one-frame sprite gets its period set to time before it plays.
    if (d.lenght == 1) grSetAnim(d.sprite, time, 1);
    if (slot.loops <= 0) {
        // Shorter than one cycle: one cycle re-timed to last the duration.
        slot.loops = 1;
        grSetAnim(d.sprite, duration, frames);
        // Without a sprite the cycle comes from d.time, so d.time takes the duration. For example,
        // duration 300 with time 500 gives 0 loops, then time 300 and cycle 300, and a held play
        // waits 225 ms.
        if (!d.sprite) d.time = static_cast<int16_t>(std::max(1, duration));
    }
    const int length = slot.cycle() * slot.loops;
    if (hold) {
        // The wait goes before the command in progress, so the queue stalls until 75 ms before the
        // end; a length under 75 gives a wait of 0.
        InsertWait(std::max(0, length - kHoldEarlyMs));
        commandClock = 0;
    }
    // A backward animation starts its clock at the last ms of the whole playing, length - 1.
    animClock = slot.forward ? 0 : length - 1;
}
