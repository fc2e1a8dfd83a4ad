// The dining table: a chair, the seated guest and, while it eats, a plate that
// empties in five stages.
#include <algorithm>
#include <array>

#include "base/text.h"
#include "files/ini.h"
#include "game/actors/hero.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/guest_service.h"
#include "game/objects/seats.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace {

// One image per stage, indexed by DishStage, all sharing one mask.
constexpr const char* kDishFiles[kDishStages] = {
    "data/OBJECTS/HandObj/dish.tga",     "data/OBJECTS/HandObj/dish_st2.tga",
    "data/OBJECTS/HandObj/dish_st3.tga", "data/OBJECTS/HandObj/dish_st4.tga",
    "data/OBJECTS/HandObj/dish_st5.tga",
};
constexpr const char* kDishMask = "data/OBJECTS/HandObj/_dish.tga";
constexpr int kDishDx = -58, kDishDy = -33;
constexpr int kMarkerDx = 50, kMarkerDy = 20;
constexpr int kCloudDx = 15, kCloudDy = -15;

} // namespace

cTable::~cTable() {
    for (sSprite* dish : dishes)
        grRelease(dish);
    ReleaseIniSprite(chair);
}

int cTable::SeatedDirection() const {
    return kDirSeatedTable;
}

// For example, clock 3000 with length 10000 gives 15000 / 10000, which is stage 1. A clock at or
// past the length clamps to stage 4.
int cTable::DishStage(int clock, int length) {
    // No time to eat at all: the plate is empty.
    if (length <= 0) return kDishStages - 1;
    return std::clamp(clock * kDishStages / length, 0, kDishStages - 1);
}

int cTable::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    if (!Owned(objectName, true)) return -1;
    if (cObject::Load(episodeNumber, objectName, blocksGrid, by) != 0) return -1;
    for (int i = 0; i < kDishStages; ++i) {
        // Any previous plate is released first, so a repeated Load replaces the sprites.
        grRelease(dishes[i]);
        dishes[i] = grLoadSprite(kDishFiles[i], kDishMask);
    }
    LoadKeyedSprite(chair, "chair", false);
    chair.x = static_cast<int16_t>(chair.x + sprite.x);
    chair.y = static_cast<int16_t>(chair.y + sprite.y);
    // Unlike the armchair, the back point is measured from the table's centre plus the ini offset.
    backX = static_cast<int16_t>(iniGetInt(fileName.data(), Section(), "backoffsetx") +
                                 Width() / 2 + sprite.x);
    backY = static_cast<int16_t>(iniGetInt(fileName.data(), Section(), "backoffsety") +
                                 Height() / 2 + sprite.y);
    return 0;
}

// The plate shows only while the animation named eat (any case) plays during a wait command. The
// wait's param serves as the meal's length for DishStage. Seated guests at the table are always
// drawn mirrored.
void cTable::DrawSitter() {
    const int32_t back = packPoint(backX, backY);
    if (const sExtraAnim* anim = sitter->CurrentAnim) {
        const sCommand& command = sitter->Current();
        if (asciiEqualNoCase(anim->name.data(), "eat") && !sitter->Queue().Empty() &&
            command.kind == kCmdWait) {
            sSprite* dish =
                dishes[DishStage(sitter->commandClock, static_cast<int>(command.param))];
            if (dish) grDraw(backX + kDishDx, backY + kDishDy, dish, 0);
        }
        DrawIniSpriteAnchored(anim->sprite, back, 1, sitter->animClock);
    } else {
        DrawIniSpriteAnchored(sitter->standard[kAnimSitTable], back, 1, sitter->commandClock);
    }
}

void cTable::Draw() {
    if (isNew) {
        DrawGlow(chair, 0, 0);
        DrawGlow(sprite, 0, 0);
        return;
    }
    DrawIniSprite(chair);
    DrawIniSprite(sprite);
    // Passing true outlines a hovered table even when its sitter wishes nothing.
    const uint32_t c = OutlineAndCloudColor(true);
    if (!sitter) return;
    DrawSitter();
    markerX = static_cast<int16_t>(sprite.x + kMarkerDx);
    markerY = static_cast<int16_t>(sprite.y + kMarkerDy);
    DrawGuestCloud(*sitter, sprite.x + kCloudDx, sprite.y + kCloudDy, c);
}
