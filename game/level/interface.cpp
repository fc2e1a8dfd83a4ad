/*
 * Runs the level's bottom panel: the maid's and doorman's corner circles with their skill icons,
 * the mood bar, the counted-up cash, the goal and guest captions, and the menu button. The
 * constructor loads it all from the interface ini. MouseMove records the cursor and which worker
 * is hovered, KeyDown turns that hover into the selection on a left click and sinks pressed icons,
 * and Update eases the bar and the cash toward their targets. DrawPanel draws from that shared
 * state, while Covers and RectOnCornerPanel tell callers which screen points the panel takes.
 */
#include "game/level/interface.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/key_codes.h"
#include "files/ini.h"
#include "game/kit/owned_lists.h"
#include "game/kit/sound_at.h"
#include "game/level/text_narrow.h"
#include "gfx/font.h"
#include "ui/control_factory.h"
#include "ui/navigation.h"

namespace {

constexpr uint32_t kLeftButton = 1;
constexpr uint32_t kEscape = 27;
// Squared radius of the selecting circles, about 148 px; the tests use <, so points exactly on the
// rim do not select.
constexpr int kCornerRadiusSquared = 22026;
constexpr int kMaidCentreX = 26, kPorterCentreX = 998, kCornerCentreY = 744;
// The corner discs are drawn a few pixels wider than the circles that select.
constexpr int kRimRadiusSquared = 152 * 152;
constexpr int kIconPressDepth = 2;
// The shown bar moves half its length per 3 s, so at 25 ms steps it closes about 0.0042 per step.
constexpr float kBarFollowPerMs = 0.5f / 3000.0f;
// Within half a dollar of the money, the displayed sum counts as reached and is drawn plain.
constexpr double kCountedWithin = 0.5;

// The first four sections are the maid's tools and the four from "repair" on are the doorman's,
// matching the four-icon runs read from kIconWaterClean and kIconRepair.
constexpr const char* kIconSections[kSkillIcons] = {
    "waterclean", "wateringcan", "clother", "pillow", "repair", "camera", "shop", "suit"};

// An icon shows only when the object behind its skill is owned; the camera accepts either knight
// object.
bool iconOwned(int icon) {
    switch (icon) {
    case kIconWateringCan:
        return IsObjectOwned("tree_left");
    case kIconClother:
        return IsObjectOwned("dry_clean");
    case kIconPillow:
        return IsObjectOwned("pillow");
    case kIconCamera:
        return IsObjectOwned("knight") || IsObjectOwned("knight_u");
    case kIconShop:
        return IsObjectOwned("shopwindow");
    case kIconSuit:
        return IsObjectOwned("suitcase");
    default: // the maid always cleans, the doorman always repairs
        return true;
    }
}

// The in-level menu over the level.
int openLevelMenu(UIWnd* level) {
    NavArgs args;
    args.owner = level;
    return navPush(kNavLevelMenu, args);
}

int squaredDistance(int x, int y, int cx, int cy) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy);
}

} // namespace

bool InMaidCircle(int x, int y) {
    return squaredDistance(x, y, kMaidCentreX, kCornerCentreY) < kCornerRadiusSquared;
}

bool InPorterCircle(int x, int y) {
    return squaredDistance(x, y, kPorterCentreX, kCornerCentreY) < kCornerRadiusSquared;
}

void FormatCaption(std::array<char, kInterfaceTextChars>& out, const char* text, int32_t value) {
    char full[kInterfaceTextChars + 16];
    // %.*s caps the text at kInterfaceTextChars, and the 16 spare bytes hold the space, up to 11
    // characters of number, the '$' and the terminator.
    std::snprintf(full, sizeof full, "%.*s %d$", kInterfaceTextChars, text,
                  static_cast<int>(value));
    std::size_t n = 0;
    // Copies up to out's size minus one, so a long caption is cut but always terminated: text
    // "Goal" with value 500 gives "Goal 500$".
    for (; full[n] && n + 1 < out.size(); ++n)
        out[n] = full[n];
    out[n] = '\0';
}

cInterface::cInterface(int32_t goal, int32_t expertGoal) {
    SetIdentifier("interface");
    TranslateNarrow("#INTERFACE_CLIENTS", clientsText.data(), clientsText.size());
    TranslateNarrow("#INTERFACE_CASH", cashText.data(), cashText.size());
    TranslateNarrow("#INTERFACE_GOAL", goalText.data(), goalText.size());
    TranslateNarrow("#INTERFACE_EXPERT", expertText.data(), expertText.size());

    ifaceFont = grLoadFont("data/ifacefont.tga", "data/_ifacefont.tga");
    const std::string type = iniGetString(kInterfaceMenuIni, "menu_but", "type");
    // An unknown control type leaves menuButton null; MouseMove checks for that before using it.
    if (UIWnd* button = uiCreateControl(type.c_str())) {
        menuButton = AddChild(button);
        if (menuButton) {
            if (!menuButton->font) {
                sFont* menuFont = grLoadFont("data/menufont.jpg", "data/_menufont.tga");
                menuButton->SetFont(menuFont);
                grRelease(menuFont);
            }
            menuButton->Load(kInterfaceMenuIni, "menu_but");
            menuButton->SetState(kStateNormal);
        }
    }

    FormatCaption(goalCaption, goalText.data(), goal);
    FormatCaption(expertCaption, expertText.data(), expertGoal);
    TranslateNarrow("#INTERFACE_MENU", menuCaption.data(), menuCaption.size());

    const std::pair<cIniSprite*, const char*> sprites[] = {
        {&cash, "cash"},
        {&menuClients, "menu_clients"},
        {&barFilled, "bar_filled"},
        {&barFullSprite, "bar_full"},
        {&barIndex, "bar_index"},
        {&leftPart, "left_part"},
        {&rightPart, "right_part"},
        {&maid, "parlourmaid"},
        {&maidActive, "parlourmaid_a"},
        {&porter, "porter"},
        {&porterActive, "porter_a"},
    };
    for (const auto& [sprite, section] : sprites)
        LoadIniSprite(*sprite, section, kInterfaceIni);
    for (int i = 0; i < kSkillIcons; ++i) {
        char stroke[16];
        std::snprintf(stroke, sizeof stroke, "stroke_%d", i);
        LoadIniSprite(strokes[i], stroke, kInterfaceIni);
        LoadIniSprite(icons[i], kIconSections[i], kInterfaceIni);
        // Visibility is fixed here from the owned lists; an object owned later does not show its
        // icon on this panel.
        iconVisible[i] = iconOwned(i) ? 1 : 0;
    }
}

cInterface::~cInterface() {
    grRelease(ifaceFont);
    for (cIniSprite* d : {&cash, &menuClients, &barFilled, &barFullSprite, &barIndex, &leftPart,
                          &rightPart, &maid, &maidActive, &porter, &porterActive})
        grRelease(d->sprite);
    for (int i = 0; i < kSkillIcons; ++i) {
        grRelease(strokes[i].sprite);
        grRelease(icons[i].sprite);
    }
}

bool cInterface::IconFrame(int icon, int& ix, int& iy, int& w, int& h) const {
    if (icon < 0 || icon >= kSkillIcons || !icons[icon].sprite) return false;
    ix = icons[icon].x;
    iy = icons[icon].y;
    w = icons[icon].sprite->width;
    h = icons[icon].sprite->height;
    return true;
}

bool cInterface::IconInside(int icon, int px, int py) const {
    int ix, iy, w, h;
    if (!IconFrame(icon, ix, iy, w, h)) return false;
    // Strict bounds: the icon's edge pixels are not inside.
    return px > ix && px < ix + w && py > iy && py < iy + h;
}

bool RectOnCornerPanel(int x1, int y1, int x2, int y2) {
    // Empty or inverted rectangles never touch the panel.
    if (x2 <= x1 || y2 <= y1) return false;
    for (int cx : {kMaidCentreX, kPorterCentreX}) {
        // The rectangle's point nearest the corner's centre.
        const int nx = std::clamp(cx, x1, x2 - 1), ny = std::clamp(kCornerCentreY, y1, y2 - 1);
        if (squaredDistance(nx, ny, cx, kCornerCentreY) < kRimRadiusSquared) return true;
    }
    return false;
}

bool cInterface::Covers(int px, int py) const {
    // A single pixel is tested as a 1×1 rectangle, so here the wider rim disc counts, not the
    // selecting circle.
    if (RectOnCornerPanel(px, py, px + 1, py + 1)) return true;
    for (int i = 0; i < kSkillIcons; ++i)
        if (iconVisible[i] && IconInside(i, px, py)) return true;
    // Of the plain sprites, only these three plates block a point; the others count only through
    // the corner discs.
    for (const cIniSprite* plate : {&cash, &menuClients, &barFilled}) {
        if (!plate->sprite) continue;
        if (px >= plate->x && px < plate->x + plate->sprite->width && py >= plate->y &&
            py < plate->y + plate->sprite->height)
            return true;
    }
    return false;
}

int cInterface::MouseMove(uint32_t buttons, int32_t p) {
    mouseX = pointX(p);
    mouseY = pointY(p);
    // Leaving the menu button drops it back to its normal state.
    const bool overButton = menuButton && menuButton->HitTestPacked(p);
    if (menuButton && !overButton) menuButton->SetState(kStateNormal);
    const auto overIcons = [&](int first) {
        for (int i = first; i < first + 4; ++i)
            if (IconInside(i, mouseX, mouseY)) return true;
        return false;
    };
    // A worker counts as hovered over its circle or over any of its four icons.
    maidHovered = (InMaidCircle(mouseX, mouseY) || overIcons(kIconWaterClean)) ? 1 : 0;
    porterHovered = (InPorterCircle(mouseX, mouseY) || overIcons(kIconRepair)) ? 1 : 0;
    UIBaseMenu::MouseMove(buttons, p);
    // Nonzero when the cursor is over something the panel reacts to.
    return overButton || maidHovered || porterHovered;
}

int cInterface::KeyDown(uint32_t code, int32_t p) {
    const int px = pointX(p), py = pointY(p);
    for (int i = 0; i < kSkillIcons; ++i) {
        if (!iconVisible[i] || !IconInside(i, px, py)) continue;
        // Every visible icon under the point sinks 2 px until the next KeyUp of any key, and plays
        // a click panned to the icon's x.
        iconPress[i] = kIconPressDepth;
        PlaySoundAt("game_menu_click", icons[i].x);
    }
    // Only the left button changes the selection, to what MouseMove last found; a click away from
    // both workers clears both.
    if (code == kLeftButton) {
        maidSelected = maidHovered;
        porterSelected = porterHovered;
    }
    // While time is 0, every key is swallowed here, after the icon press and the selection above.
    if (time == 0) return 1;
    if (code == kEscape) {
        // Escape is recorded in escapePressed rather than passed to the base class.
        escapePressed = 1;
        return 1;
    }
    return UIWndSprite::KeyDown(code, p);
}

int cInterface::KeyUp(uint32_t code, int32_t p) {
    iconPress.fill(0);
    return UIBaseMenu::KeyUp(code, p);
}

int cInterface::Command(UIWnd* sender) {
    if (sender && (std::strcmp(sender->Identifier(), "menu_but") == 0 ||
                   std::strcmp(sender->Identifier(), "escape") == 0)) {
        // Counts each menu opening asked for, whether from the button or from an "escape" sender.
        ++menuRequests;
        return openLevelMenu(Parent());
    }
    return UIBaseMenu::Command(sender);
}

int cInterface::Update(int ms) {
    const float step = static_cast<float>(ms) * kBarFollowPerMs;
    // Moves at most one step toward moodBar and stops within a step of it, so the bar neither
    // overshoots nor jitters.
    if (shownBar < moodBar - step)
        shownBar += step;
    else if (shownBar > moodBar + step)
        shownBar -= step;
    // Counts up to the money and stops there (a double holds every 32-bit amount).
    const double target = money;
    // Speed is a third of the gap per second plus 10 $/s: a 300 $ gap at 25 ms adds (100 + 10) ×
    // 0.025 = 2.75, and min keeps it from passing the target.
    if (target > displayedMoney)
        displayedMoney =
            std::min(target, displayedMoney +
                                 ms * ((target - displayedMoney) / 150.0 * 50.0 + 10.0) / 1000.0);
    UIWnd::Update(ms);
    return 1;
}

void cInterface::DrawPanel(int guestsShown, int32_t goal, int32_t guestsToday) {
    DrawIniSprite(cash);
    DrawIniSprite(menuClients);
    UIWndSprite::Draw();

    DrawIniSprite(barFilled);
    const int w = barFullSprite.sprite ? barFullSprite.sprite->width : 0;
    // barEnd is the fill's right end, where the index sprite is drawn: shownBar 0.5 on a 200 px
    // bar puts it 100 px right of the bar's x.
    barEnd.x = shownBar * static_cast<float>(w) + barFullSprite.x;
    barEnd.y = barFullSprite.y;
    if (barFullSprite.sprite) {
        // Only the shownBar fraction of the full bar, from its left edge, is drawn over the empty
        // one.
        const int filled = static_cast<int>(shownBar * static_cast<float>(w));
        if (filled > 0)
            grDraw(barFullSprite.x, barFullSprite.y, filled, barFullSprite.sprite->height,
                   barFullSprite.sprite, 0, 0, static_cast<uint32_t>(barFullSprite.clock));
    }
    if (barIndex.sprite)
        grDraw(static_cast<int>(barEnd.x + 0.5f) + barIndex.x,
               static_cast<int>(barEnd.y + 0.5f) + barIndex.y, barIndex.sprite,
               static_cast<uint32_t>(barIndex.clock));

    DrawIniSprite(leftPart);
    // Each active overlay is drawn after its corner, so the selected worker shows highlighted.
    if (maidSelected) DrawIniSprite(maidActive);
    DrawIniSprite(rightPart);
    if (porterSelected) DrawIniSprite(porterActive);

    for (int i = 0; i < kSkillIcons; ++i)
        if (iconVisible[i] && IconInside(i, mouseX, mouseY)) DrawIniSprite(strokes[i]);

    const auto drawIcons = [&](int first) {
        for (int i = first; i < first + 4; ++i) {
            if (!iconVisible[i]) continue;
            // A copy lowered by the press depth, so the loaded position stays unchanged.
            cIniSprite pressed = icons[i];
            pressed.y = static_cast<int16_t>(pressed.y + iconPress[i]);
            DrawIniSprite(pressed);
        }
    };
    DrawIniSprite(maid);
    drawIcons(kIconWaterClean);
    DrawIniSprite(porter);
    drawIcons(kIconRepair);

    char text[48];
    std::snprintf(text, sizeof text, "%.f$", static_cast<double>(displayedMoney));
    const double diff = displayedMoney - money;
    // While still counting, the sum is drawn 1.12× larger and one pixel up and left; it settles to
    // plain text once it is within half a dollar.
    if (diff <= kCountedWithin && diff >= -kCountedWithin)
        grText(ifaceFont, 295, 725, text, 0, 1, 0);
    else
        grTextScaled(MAT_ALPHA, ifaceFont, 294, 724, 1.12f, 1.12f, text, 0xFFFFFFFFu, 0, 1, 0);

    // Below the goal, the goal caption shows; from the goal on, the expert caption shows.
    if (money < goal)
        grText(ifaceFont, 220, 752, goalCaption.data(), 0, -1, 0);
    else
        grText(ifaceFont, 205, 752, expertCaption.data(), 0, -1, 0);
    grText(ifaceFont, 790, 727, menuCaption.data(), 0, 0, 0);
    // The clients label is capped at 19 characters, so with two numbers of up to 11 characters
    // each the text fits in 48 bytes.
    std::snprintf(text, sizeof text, "%.19s %d/%d", clientsText.data(), guestsShown,
                  static_cast<int>(guestsToday));
    grText(ifaceFont, 680, 753, text, 0, -1, 0);
}
