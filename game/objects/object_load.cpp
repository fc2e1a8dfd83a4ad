// Reading an object from the episode's object file and the balance file.
#include <cstdio>
#include <cstring>

#include "base/text.h"
#include "files/ini.h"
#include "game/kit/owned_lists.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/object.h"
#include "game/progress/balance_values.h"
#include "game/progress/progress.h"

// Level objects must be in the player's objects list; shop previews must be in the upgrades list.
bool cObject::Owned(const char* objectName, bool blocksGrid) {
    return blocksGrid ? IsObjectOwned(objectName) : IsUpgradeOwned(objectName);
}

void cObject::LoadKeyedSprite(cIniSprite& d, const char* key, bool inSpriteFile) {
    // Falls back to the shared sprites file when the object gives no path or when inSpriteFile is
    // false.
    const char* file = inSpriteFile && spriteFile[0] ? spriteFile.data() : kSpritesIni;
    char section[kIniSpriteNameChars];
    // The descriptor's section name is the value of key in the object's own section, cut to fit.
    copyCut(section, iniGetString(fileName.data(), Section(), key));
    ReloadIniSprite(d, section, file);
}

int cObject::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    // Ownership is tested before any field changes, so a refused name leaves the object exactly as
    // it was.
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

    // The main sprite loads first because HasSprite, Width and Height below depend on it.
    LoadKeyedSprite(sprite, "sprite", true);
    LoadKeyedSprite(outline, "stroke", true);
    LoadKeyedSprite(taskIcon, "TaskSprite", false);

    // Without a sprite, the geometry, marker and access points keep whatever an earlier Load gave
    // them.
    if (HasSprite()) {
        const int x = sprite.x, y = sprite.y, w = Width(), h = Height();
        LoadKeyedSprite(smoke, "smoke", true);
        // Centres the smoke over the sprite: with smoke.x 40, w 100 and the sprite at x 200, the
        // result is 40 - 20 + 50 + 200 = 270.
        smoke.x = ObjectPoint(smoke.x - smoke.x / 2 + w / 2, x);
        // The smoke sits 70 pixels above its own offset from the sprite's top.
        smoke.y = ObjectPoint(smoke.y - 70, y);

        const sObjectGeometry g = ReadObjectGeometry(file, section, x, y, w, h);
        depthKey = g.depthKey;
        markerX = static_cast<int16_t>(x + w / 2 + markerOffsetX);
        markerY = static_cast<int16_t>(y + h / 2 + markerOffsetY);
        outline.x = ObjectPoint(outline.x, x);
        outline.y = ObjectPoint(outline.y, y);
        area = g.area;
        click = g.click;
        accessX = g.accessX;
        accessY = g.accessY;
        repairMirror = iniGetInt(file, section, "RepairAnimFlip") != 0 ? 1 : 0;
        repairX = g.repairX;
        repairY = g.repairY;
        additionalAccessX = g.additionalX;
        additionalAccessY = g.additionalY;
        if (blocksGrid) BlockObjectFloor(g);
    }

    copyCut(activateSound.data(), activateSound.size(),
            iniGetString(file, section, "ActivateSound"));
    LoadKeyedSprite(inHand.image, "ReturningObj", false);
    inHand.handPose = iniGetInt(file, section, "ReturningState");
    copyCut(inHand.type.data(), inHand.type.size(), iniGetString(file, section, "ReturningType"));
    breakable = iniGetInt(file, section, "isBreakAble") == 1 ? 1 : 0;
    // A fresh load starts with no planned pick-ups.
    plannedCount = 0;

    char balanceSection[16];
    char key[kDrawListNameChars + 16];
    // The balance section is the episode number as text; for episode 3 and section "bar" the keys
    // are read from section "3" as "whait_time_bar" and "price_bar".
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
