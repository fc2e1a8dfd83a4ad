// Reading an object from the episode's object file and the balance file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/text.h"
#include "files/ini.h"
#include "game/actors/walk_grid.h"
#include "game/kit/owned_lists.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/object.h"
#include "game/progress/balance_values.h"
#include "game/progress/progress.h"

int16_t ObjectPoint(int64_t offset, int64_t origin) {
    return static_cast<int16_t>(std::clamp<int64_t>(offset + origin, INT16_MIN, INT16_MAX));
}

namespace {

// Points the object file gives relative to the sprite become world points on a
// cell corner of the walk grid, where characters stand.
int16_t cellCorner(int relative, int origin) {
    return static_cast<int16_t>(ObjectPoint(relative, origin) / kWalkCellPixels * kWalkCellPixels);
}

} // namespace

bool cObject::Owned(const char* objectName, bool blocksGrid) {
    return blocksGrid ? IsObjectOwned(objectName) : IsUpgradeOwned(objectName);
}

void cObject::LoadKeyedSprite(cIniSprite& d, const char* key, bool inSpriteFile) {
    const char* file = inSpriteFile && spriteFile[0] ? spriteFile.data() : kSpritesIni;
    char section[kIniSpriteNameChars];
    copyCut(section, iniGetString(fileName.data(), Section(), key));
    ReloadIniSprite(d, section, file);
}

int cObject::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    if (!objectName || !Owned(objectName, blocksGrid)) return -1;
    LoadCloudSprites();
    isNew = IsObjectNew(objectName) ? 1 : 0;
    servicedBy = by;
    copyCut(name.data(), name.size(), objectName);
    episode = episodeNumber;
    std::snprintf(fileName.data(), fileName.size(), kObjectFileFormat, episodeNumber);
    const char* file = fileName.data();
    const char* section = Section();
    copyCut(spriteFile.data(), spriteFile.size(), iniGetString(file, section, "path"));

    LoadKeyedSprite(sprite, "sprite", true);
    LoadKeyedSprite(outline, "stroke", true);
    LoadKeyedSprite(taskIcon, "TaskSprite", false);

    if (HasSprite()) {
        const int x = sprite.x, y = sprite.y, w = Width(), h = Height();
        LoadKeyedSprite(smoke, "smoke", true);
        smoke.x = ObjectPoint(smoke.x - smoke.x / 2 + w / 2, x);
        smoke.y = ObjectPoint(smoke.y - 70, y);

        auto key = [&](const char* k) { return iniGetInt(file, section, k); };
        depthKey = ObjectPoint(key("yPriority"), y + h);
        markerX = static_cast<int16_t>(x + w / 2 + markerOffsetX);
        markerY = static_cast<int16_t>(y + h / 2 + markerOffsetY);
        outline.x = ObjectPoint(outline.x, x);
        outline.y = ObjectPoint(outline.y, y);

        area = {ObjectPoint(key("AreaX1"), x), ObjectPoint(key("AreaY1"), y),
                ObjectPoint(key("AreaX2"), x), ObjectPoint(key("AreaY2"), y)};
        click = {ObjectPoint(key("ClickX1"), x), ObjectPoint(key("ClickY1"), y),
                 ObjectPoint(key("ClickX2"), int64_t{w} + x),
                 ObjectPoint(key("ClickY2"), int64_t{h} + y)};
        accessX = cellCorner(key("AccessXS"), x);
        accessY = cellCorner(key("AccessYS"), y);
        repairMirror = key("RepairAnimFlip") != 0 ? 1 : 0;
        if (iniGetString(file, section, "RepairPosXS")[0] != '\0') {
            repairX = cellCorner(key("RepairPosXS"), x);
            repairY = cellCorner(key("RepairPosYS"), y);
        } else {
            repairX = accessX;
            repairY = accessY;
        }
        additionalAccessX = cellCorner(key("AditionalAccessXS"), x);
        additionalAccessY = cellCorner(key("AditionalAccessYS"), y);
        // An area whose four keys are all 0 collapses onto the position and
        // blocks nothing: decorations that characters walk past.
        const bool noArea = area.x1 == x && area.y1 == y && area.x2 == x && area.y2 == y;
        if (blocksGrid && !noArea)
            BlockArea(area.x1 / kWalkCellPixels, area.y1 / kWalkCellPixels,
                      area.x2 / kWalkCellPixels, area.y2 / kWalkCellPixels);
    }

    copyCut(activateSound.data(), activateSound.size(),
            iniGetString(file, section, "ActivateSound"));
    LoadKeyedSprite(inHand.image, "ReturningObj", false);
    inHand.handPose = iniGetInt(file, section, "ReturningState");
    copyCut(inHand.type.data(), inHand.type.size(), iniGetString(file, section, "ReturningType"));
    breakable = iniGetInt(file, section, "isBreakAble") == 1 ? 1 : 0;
    plannedCount = 0;

    char balanceSection[16];
    char key[kDrawListNameChars + 16];
    std::snprintf(balanceSection, sizeof balanceSection, "%d", episodeNumber);
    std::snprintf(key, sizeof key, "whait_time_%s", section);
    waitTime = BalanceInt(balanceSection, key);
    std::snprintf(key, sizeof key, "price_%s", section);
    price = BalanceInt(balanceSection, key);

    copyCut(clientAnim.data(), clientAnim.size(), iniGetString(file, section, "ClientAnimName"));
    copyCut(clientJoyAnim.data(), clientJoyAnim.size(),
            iniGetString(file, section, "ClientJoyAnimName"));
    copyCut(clientAngAnim.data(), clientAngAnim.size(),
            iniGetString(file, section, "ClientAngAnimName"));
    return 0;
}
