/*
 * Fills a cIniSprite from one INI section. The section and file names are cut to the descriptor's
 * name size, and the image is taken from the shared sprite registry under its "name". Position,
 * frame count and cycle are then read as 16-bit values.
 */
#include "gfx/ini_sprite.h"

#include <cstring>

#include "base/text.h"
#include "files/ini.h"
#include "gfx/sprite.h"

namespace {} // namespace

int LoadIniSprite(cIniSprite& sprite, const char* section, const char* file) {
    // The reset drops any earlier sprite pointer without releasing it; cHeldIniSprite::Load
    // releases it before calling here.
    sprite = cIniSprite{};
    char sectionName[kIniSpriteNameChars];
    char fileName[kIniSpriteNameChars];
    copyCut(sectionName, kIniSpriteNameChars, section);
    copyCut(fileName, kIniSpriteNameChars, file && file[0] ? file : kSpritesIni);

    copyCut(sprite.name.data(), kIniSpriteNameChars, iniGetString(fileName, sectionName, "name"));
    // A section with no "name" leaves the descriptor empty and returns 0 before any other key is
    // read.
    if (sprite.empty()) return 0;
    sprite.sprite = grLoadSprite(sprite.name.data());

    sprite.x = static_cast<int16_t>(iniGetInt(fileName, sectionName, "x"));
    sprite.y = static_cast<int16_t>(iniGetInt(fileName, sectionName, "y"));
    sprite.lenght = static_cast<int16_t>(iniGetInt(fileName, sectionName, "lenght"));
    sprite.time = static_cast<int16_t>(iniGetInt(fileName, sectionName, "time"));
    if (sprite.sprite && sprite.lenght > 1 && sprite.time > 0)
        grSetAnim(sprite.sprite, sprite.time, sprite.lenght);

    const int flip = iniGetInt(fileName, sectionName, "Flip");
    // Only "Flip" = 1 turns on mirroring, but any other value is still returned to the caller.
    if (flip == 1) sprite.flip = 1;
    return flip;
}
