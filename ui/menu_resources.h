#pragma once
// Resources every screen shares: the four fonts and the yellow button skin. Loaded
// once when the first menu is built and kept until shutdown.
struct sFont;
struct sSprite;

struct UIMenuResources {
    sFont* menuFont2 = nullptr; // button text in style 0
    sFont* cashFont = nullptr;
    sFont* menuFont = nullptr; // default font of every control
    sFont* textFont = nullptr;
    sSprite* skinCenter[4] = {}; // styles 0..3 (3 shares the sprite of 2)
    sSprite* skinLeft[4] = {};   // the right cap is the left one mirrored
};

// Loads what is not loaded yet (a second call does nothing).
void uiLoadMenuResources();
// Releases every reference (shutdown; tests).
void uiReleaseMenuResources();
const UIMenuResources& uiMenuResources();
// Uses the given resources (their references now belong here); tests build their own.
void uiSetMenuResources(const UIMenuResources& resources);
sFont* uiMenuFont();
