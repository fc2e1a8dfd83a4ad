/*
 * Runs the shop screen. The constructor loads the fonts, the sprites and the offers and miniature
 * from the saved progress. KeyDown and MouseMove set the conveyor's selected and hovered cells,
 * Command handles the arrow, buy and back buttons, and Update advances the pulse, the scroll, the
 * banner timer and the grow or shrink slide. Buying saves progress and replaces the whole screen
 * with a new shop at slide 100 that carries the banner text. Closing adds the map first, then lets
 * Update shrink the slide to 0 before the shop removes itself from its parent.
 */
#include "game/upgrades/shop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/text.h"
#include "files/log.h"
#include "game/kit/sound_at.h"
#include "game/progress/name_list.h"
#include "game/progress/progress.h"
#include "gfx/sprite.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/screens.h"

namespace {

// At 200 points a second a full shop shrinks away in half a second; at 16 ms a frame the slide
// drops by 3.
constexpr int kSlideOutPerSecond = 200; // percent points
constexpr int kCentreX = 512;
constexpr int kScrollPerSecond = 300;
// The selected upgrade's piece is kept between these screen columns of the fourth
// hotel's miniature.
constexpr int kScrollRightEdge = 552, kScrollLeftEdge = 472;

// Each name is added as a control from kShopMenuFile, and FindChild later looks the buttons and
// text anchors up by these same names.
constexpr const char* kControls[] = {
    "left_arrow",     "right_arrow", "buy",     "back",       "txt_cash",  "txt_clients",
    "txt_popularity", "cash",        "clients", "popularity", "txt_about", "txt_about_add"};

// The sections of the decoration descriptors, in their ShopDecoration order.
std::array<std::string, kShopDecorations> decorationSections() {
    // Each index matches its ShopDecoration entry. With five cells the entries add up to 1 + 4 + 6
    // + 15 + 1 + 1 + 9 = 37, which is kShopDecorations.
    std::array<std::string, kShopDecorations> s;
    s[kDecoBack] = "back";
    const char* arrows[] = {"arrow_left_a", "arrow_left_p", "arrow_right_a", "arrow_right_p"};
    for (int i = 0; i < 4; ++i)
        s[kDecoArrows + i] = arrows[i];
    for (int i = 0; i < 6; ++i)
        s[kDecoBorders + i] = "conveyor_border_" + std::to_string(i + 1);
    for (int i = 0; i < kConveyorCells; ++i) {
        s[kDecoCells + i] = "cell_" + std::to_string(i + 1);
        s[kDecoCellAdd + i] = "cell_a_add_" + std::to_string(i + 1);
        s[kDecoCellPrice + i] = "cell_price_" + std::to_string(i + 1);
    }
    s[kDecoEyes] = "eyes_anim";
    s[kDecoDivision] = "division";
    const char* frame[] = {"screenframe_bottom",
                           "screenframe_corner_bottom_left",
                           "screenframe_corner_bottom_right",
                           "screenframe_corner_up_left",
                           "screenframe_corner_up_right",
                           "screenframe_left",
                           "screenframe_right",
                           "screenframe_right_add",
                           "screenframe_up"};
    for (int i = 0; i < 9; ++i)
        s[kDecoFrame + i] = frame[i];
    return s;
}

} // namespace

cShop::cShop(int /*firstItem*/, int ox, int oy, int startSlide, const char* bought)
    : originX(ox), originY(oy), slide(std::clamp(startSlide, 0, 100)) {
    SetIdentifier(kScreenShop);
    // The map's picture is captured only when the shop will grow over it. A rebuilt shop starts at
    // 100 and needs none.
    if (slide < 100) underneath.Capture();
    marker.Reset(grLoadSprite(kShopMarkerPicture));
    cashFont.Reset(grLoadFont("data/cashfont.jpg", "data/_cashfont.tga"));
    menuFont.Reset(grLoadFont("data/menufont.jpg", "data/_menufont.tga"));
    textFont.Reset(grLoadFont("data/textfont.jpg", "data/_textfont.tga"));
    const auto sections = decorationSections();
    for (int i = 0; i < kShopDecorations; ++i)
        decorations[i].Load(sections[i].c_str(), kShopSpritesFile);
    canvas.Reset(grCreateSprite(kMiniatureWidth, kMiniatureHeight, nullptr));

    const cProgress& p = Progress();
    const std::string offerList = ListText(p.upgrades);
    // ownedUpgrades is derived from the same list string that decides which upgrades are still on
    // offer.
    offers = LoadUpgradeOffers(p.epizode, offerList);
    miniature.Build(p.epizode, ListText(p.objects), offerList);
    conveyor.count = static_cast<int>(offers.size());
    ownedUpgrades = CountBoughtUpgrades(p.epizode, offerList);
    if (bought && *bought) {
        // Rebuilt after a purchase: nothing is picked for the player, so the panel tells
        // what the hotel owns beside the banner rather than describe an offer the player
        // never chose.
        confirmation = bought;
        confirmationMs = kShopConfirmationMs;
    } else if (!offers.empty() && p.money >= offers[0]->cost.price) {
        conveyor.selected = 0;
    }

    for (const char* name : kControls)
        AddIniControl(name, kShopMenuFile, this, kStateNormal);
    // This must follow AddIniControl, because EnableBuy finds the button by name.
    EnableBuy();
}

// "buy" acts on the selected upgrade: without one it is disabled.
void cShop::EnableBuy() {
    UIWnd* buy = FindChild("buy");
    if (!buy) return;
    // The button goes back to normal only from kStateIgnore, so a pressed or hovered state is left
    // alone.
    if (conveyor.selected < 0)
        buy->SetState(kStateIgnore);
    else if (buy->state == kStateIgnore)
        buy->SetState(kStateNormal);
}

cShop::~cShop() = default;

const sUpgradeOffer* cShop::Offer(int item) const {
    // Any out-of-range index gives null, including -1 for "none".
    return item >= 0 && item < static_cast<int>(offers.size()) ? offers[item].get() : nullptr;
}

bool cShop::CellRect(int cell, int& cx, int& cy, int& w, int& h) const {
    if (cell < 0 || cell >= kConveyorCells) return false;
    const cIniSprite& d = decorations[kDecoCells + cell].d;
    if (!d.sprite) return false;
    cx = d.x;
    cy = d.y;
    w = d.sprite->width;
    h = d.sprite->height;
    return true;
}

int cShop::CellAt(int px, int py) const {
    // Only filled cells are hit-tested, so empty cells past the last offer never take a click. The
    // strict comparisons leave a cell's border pixels outside it.
    for (int cell = 0; cell < conveyor.FilledCells(); ++cell) {
        int cx, cy, w, h;
        if (CellRect(cell, cx, cy, w, h) && px > cx && px < cx + w && py > cy && py < cy + h)
            return cell;
    }
    return -1;
}

int cShop::KeyDown(uint32_t code, int32_t p) {
    // Clicks are ignored while the shop grows or closes. A click turns the cell into an item index
    // by adding the window's first item.
    if (code == kVkMouseLeft && slide >= 100 && !closing) {
        if (const int cell = CellAt(pointX(p), pointY(p)); cell >= 0) {
            conveyor.selected = conveyor.first + cell;
            conveyor.hovered = -1;
            PlaySoundAt("shop_click", pointX(p));
            EnableBuy();
        }
    }
    return UIBaseMenu::KeyDown(code, p);
}

int cShop::MouseMove(uint32_t buttons, int32_t p) {
    // Hovering is tracked only while nothing is selected. Once a cell is chosen, hovered stays -1.
    conveyor.hovered = conveyor.selected < 0 ? CellAt(pointX(p), pointY(p)) : -1;
    UIBaseMenu::MouseMove(buttons, p);
    if (UIWnd* focused = FocusedChild()) focused->MouseMove(buttons, p);
    return 1;
}

void cShop::Buy() {
    const sUpgradeOffer* offer = Selected();
    cProgress& p = Progress();
    // The price is checked here again, so pressing "buy" without enough money does nothing.
    if (!offer || p.money < offer->cost.price) return;
    const BuyResult result = BuyUpgrade(p, offer->edit, offer->cost);
    if (result == BuyResult::kListsFull) {
        errPrint("shop: \"%s\" not bought: the player's lists would not fit their fields\n",
                 offer->edit.name.c_str());
        return;
    }
    // Results other than kListsFull and kBought return without saving or a banner.
    if (result != BuyResult::kBought) return;
    PlaySoundAt("shop_buy", kCentreX);
    // Saved at once, so a purchase survives the game being closed in the shop.
    SaveProgress();
    const std::string bought = BoughtBanner(*offer);
    NavArgs again;
    again.values[0] = originX;
    again.values[1] = originY;
    // A start slide of 100 makes the rebuilt shop appear at full size without capturing the map.
    // The text points into `bought`, which lives until navReplaceAll returns.
    again.values[2] = 100;
    again.text = bought.c_str();
    navReplaceAll(kNavShop, again); // destroys this screen: nothing may follow
}

void cShop::Close() {
    // Setting closing makes Update shrink the slide, and it blocks clicks and commands.
    closing = true;
    NavArgs arrival;
    arrival.values[0] = 1; // back from the shop: the map shows at once
    // The map is added to the root now, so it is already there when Update removes the shop.
    if (UIWnd* root = uiRootWindow())
        if (UIWnd* map = navMake(kNavMap, arrival)) root->AddChild(map);
}

int cShop::Command(UIWnd* sender) {
    if (!sender || closing) return UIBaseMenu::Command(sender);
    const char* id = sender->Identifier();
    auto is = [id](const char* name) { return asciiEqualNoCase(id, name); };
    if (is("right_arrow")) {
        conveyor.ScrollRight();
    } else if (is("left_arrow")) {
        conveyor.ScrollLeft();
    } else if (is("buy")) {
        Buy();
        return 1;
    } else if (is("back")) {
        Close();
        return 1;
    } else {
        return UIBaseMenu::Command(sender);
    }
    // This runs only after the arrows scroll. Buy and back have already returned.
    conveyor.ClampFirst();
    EnableBuy(); // the selection may have scrolled out of the window
    return 1;
}

void cShop::StepScroll(int ms) {
    // Only the fourth hotel's miniature is wider than its window.
    if (Progress().epizode != 4) return;
    const sUpgradeOffer* s = Selected();
    const int d = s ? miniature.FirstX(s->edit.name) : -1;
    if (d < 0) return;
    // The integer product is divided before the conversion: 16 ms gives 16 * 300 / 1000 = 4
    // pixels.
    const float step = static_cast<float>(ms * kScrollPerSecond / 1000);
    // The scroll moves until the piece's x lies between scroll + 472 and scroll + 552, then stays
    // within 0..kShopScrollMax.
    if (d > scroll + kScrollRightEdge) scroll += step;
    if (d < scroll + kScrollLeftEdge) scroll -= step;
    scroll = std::clamp(scroll, 0.0f, static_cast<float>(kShopScrollMax));
}

void cShop::StepArrows(int ms) {
    auto held = [this](const char* name) {
        const UIWnd* b = FindChild(name);
        return b && b->state == kStatePress;
    };
    // An arrow repeats only while it is held and the conveyor can still move that way.
    if (leftRepeat.Step(held("left_arrow"), ms) && conveyor.CanScrollLeft())
        Command(FindChild("left_arrow"));
    if (rightRepeat.Step(held("right_arrow"), ms) && conveyor.CanScrollRight())
        Command(FindChild("right_arrow"));
}

int cShop::Update(int ms) {
    // The cosine has a period of 1000 ms. At clock 0 the alpha is 255 - 2 * 159 / 2 = 96, and at
    // 500 ms it is 255, so the pulse runs between 96 and solid.
    pulseAlpha = 255 - static_cast<int>((std::cos(pulseClock * 6.28 / 1000) + 1) *
                                        (255 - kShopPulseFaintest) / 2.0);
    pulseClock += ms;
    confirmationMs = std::max(0, confirmationMs - ms);
    StepScroll(ms);
    if (closing) {
        slide -= ms * kSlideOutPerSecond / 1000;
        // While the slide is still above 0 the shop keeps shrinking, and nothing else is updated.
        if (slide > 0) return 1;
        if (UIWnd* root = Parent()) {
            root->RemoveChild(this); // destroys this screen: nothing may follow
            root->Resume();
        }
        return 1;
    }
    // Growth eases in: the slide gains openTime² / 10000 each frame, so 1 point at 100 ms and 9 at
    // 300 ms. openTime is advanced only afterwards.
    if (slide < 100) slide += openTime * openTime / 10000;
    slide = std::clamp(slide, 0, 100);
    openTime += ms;
    // The markers' offset swings between -20 and -10.
    bob = static_cast<int32_t>(5 * std::sin(openTime / 20 / 6.28) - 15);
    // The arrows repeat even while the shop is still growing.
    StepArrows(ms);
    return UIBaseMenu::Update(ms);
}

void RegisterShopScreen() {
    navRegister(kNavShop, [](const NavArgs& a) -> UIWnd* {
        // The first argument is always 0, since the constructor ignores it.
        return new cShop(0, a.values[0], a.values[1], a.values[2], a.text);
    });
}
