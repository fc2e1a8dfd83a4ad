/*
 * Fills a window's shared fields from one INI section: position, size, caption, select and xalign,
 * the two sound names, the font, and a sprite and flip bits for each state. A key that is missing
 * or empty leaves the current font or sprite in place. Sizes of zero are later filled from the
 * sprites.
 */
#include <cstdio>
#include <string>

#include "base/text.h"
#include "files/ini.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "ui/wnd.h"

namespace {

constexpr const char* kStateNames[4] = {"ignore", "normal", "active", "press"};

} // namespace

// The keys every window shares. Values are copied at once: the INI reader keeps its
// results in one buffer that the next lookup overwrites.
void UIWnd::Load(const char* file, const char* section) {
    // The section name becomes the identifier, cut to its 15 characters.
    SetIdentifier(section);
    x = static_cast<int16_t>(iniGetInt(file, section, "x"));
    y = static_cast<int16_t>(iniGetInt(file, section, "y"));
    xs = static_cast<int16_t>(iniGetInt(file, section, "xs"));
    ys = static_cast<int16_t>(iniGetInt(file, section, "ys"));
    SetTextW(iniGetText(file, section, "name"));
    select = static_cast<int8_t>(iniGetInt(file, section, "select"));
    xalign = static_cast<int8_t>(iniGetInt(file, section, "xalign"));
    copyCut(soundNormalActive, kSoundNameChars, iniGetString(file, section, "sndNormalActive"));
    copyCut(soundActivePress, kSoundNameChars, iniGetString(file, section, "sndActivePress"));

    const std::string fontName = iniGetString(file, section, "font");
    if (!fontName.empty()) {
        // Only a non-empty font name replaces the font, so a window keeps the one it had when the
        // key is absent.
        grRelease(font);
        font = grLoadFont(fontName.c_str());
    }

    for (int s = 0; s < 4; ++s) {
        const std::string image = iniGetString(file, section, kStateNames[s]);
        if (!image.empty()) {
            // The new sprite is loaded before the old one is released.
            sSprite* loaded = grLoadSprite(image.c_str());
            grRelease(stateSprites[s]);
            stateSprites[s] = loaded;
        }
        char key[32];
        std::snprintf(key, sizeof key, "%s_flip_x", kStateNames[s]);
        // Flip bits are only ever set here, never cleared; x uses bit s and y bit 4+s, the layout
        // DrawStateSprite reads.
        if (iniGetInt(file, section, key) == 1) flip |= static_cast<uint8_t>(1u << s);
        std::snprintf(key, sizeof key, "%s_flip_y", kStateNames[s]);
        if (iniGetInt(file, section, key) == 1) flip |= static_cast<uint8_t>(1u << (4 + s));
        // A zero size comes from the first state that has a sprite. For example, with xs 0 and a
        // 64-wide normal sprite, xs becomes 64, and later states leave it alone because it is no
        // longer zero.
        if (stateSprites[s]) {
            if (xs == 0) xs = stateSprites[s]->width;
            if (ys == 0) ys = stateSprites[s]->height;
        }
    }
}
