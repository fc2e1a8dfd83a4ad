/*
 * Keeps one process-wide set of menu fonts and button-skin sprites in g_res, with g_loaded
 * guarding both loading and release. uiLoadMenuResources fills the set once,
 * uiReleaseMenuResources gives back every reference and resets it to empty, and uiSetMenuResources
 * releases what is held before adopting a set built by the caller. Readers get whatever is held
 * through uiMenuResources or uiMenuFont, null pointers included when nothing is loaded.
 */
#include "ui/menu_resources.h"

#include "gfx/font.h"
#include "gfx/sprite.h"

namespace {

UIMenuResources g_res;
bool g_loaded = false;

constexpr const char* kCenter[3] = {"data/MENU/yellow_button/center_p.tga",
                                    "data/MENU/yellow_button/center.tga",
                                    "data/MENU/yellow_button/center_a.tga"};
constexpr const char* kLeft[3] = {"data/MENU/yellow_button/left_p.tga",
                                  "data/MENU/yellow_button/left.tga",
                                  "data/MENU/yellow_button/left_a.tga"};

} // namespace

void uiLoadMenuResources() {
    if (g_loaded) return;
    // The flag is set before anything loads, so a font or sprite that fails to load is not retried
    // by a later call.
    g_loaded = true;
    g_res.menuFont2 = grLoadFont("data/menufont2.jpg", "data/_menufont2.tga");
    g_res.cashFont = grLoadFont("data/cashfont.jpg", "data/_cashfont.tga");
    g_res.menuFont = grLoadFont("data/menufont.jpg", "data/_menufont.tga");
    g_res.textFont = grLoadFont("data/textfont.jpg", "data/_textfont.tga");
    // Slot 0 takes the "_p" file, slot 1 the plain one and slot 2 the "_a" one; slot 3 is filled
    // below.
    for (int s = 0; s < 3; ++s) {
        g_res.skinCenter[s] = grLoadSprite(kCenter[s]);
        g_res.skinLeft[s] = grLoadSprite(kLeft[s]);
    }
    // The pressed style shows the active pieces again (shifted down when drawn).
    g_res.skinCenter[3] = grAddRef(g_res.skinCenter[2]);
    g_res.skinLeft[3] = grAddRef(g_res.skinLeft[2]);
}

void uiReleaseMenuResources() {
    if (!g_loaded) return;
    for (sFont* f : {g_res.menuFont2, g_res.cashFont, g_res.menuFont, g_res.textFont})
        grRelease(f);
    for (int s = 0; s < 4; ++s) {
        grRelease(g_res.skinCenter[s]);
        grRelease(g_res.skinLeft[s]);
    }
    // The default-constructed set leaves every pointer null.
    g_res = UIMenuResources{};
    g_loaded = false;
}

const UIMenuResources& uiMenuResources() {
    return g_res;
}

void uiSetMenuResources(const UIMenuResources& resources) {
    uiReleaseMenuResources();
    g_res = resources;
    g_loaded = true;
}
sFont* uiMenuFont() {
    return g_res.menuFont;
}
