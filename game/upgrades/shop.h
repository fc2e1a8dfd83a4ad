#pragma once
// The shop: hotel upgrades on a conveyor of five cells, cheapest first, above them a
// miniature of the hotel with the upgrade under consideration pulsing in place, and a
// side panel with the money, the popularity, the guests a day and the upgrade's
// description. Buying spends the money, raises the popularity and rewrites the owned
// objects, so the next day is built with the new ones. The screen grows out of the
// map's shop button and shrinks back into it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/upgrades/about_text.h"
#include "game/upgrades/conveyor.h"
#include "game/upgrades/miniature.h"
#include "game/upgrades/upgrade_offer.h"
#include "gfx/held_sprite.h"
#include "ui/base_menu.h"
#include "ui/screen_fade.h"

inline constexpr const char* kShopSpritesFile = "data/SHOP/CUT/sprites.ini";
inline constexpr const char* kShopMenuFile = "data/SHOP/menu.ini";
// The marker over the chosen place in the miniature, loaded by name.
inline constexpr const char* kShopMarkerPicture = "data/SHOP/CUT/arrow_allocation.tga";
inline constexpr int kShopScrollMax = 392; // how far the fourth, wider hotel scrolls
inline constexpr int kShopDecorations = 37;
// The upgrade under consideration pulses in the miniature once a second between solid
// and this alpha: faint enough to tell it from what the hotel has, never so faint that
// it vanishes and the player loses sight of what is on offer.
inline constexpr int kShopPulseFaintest = 96;
inline constexpr int kShopConfirmationMs = 3000; // the "Bought" banner shows this long

// The decoration descriptors of kShopSpritesFile, by their first index.
enum ShopDecoration {
    kDecoBack = 0,
    kDecoArrows = 1,   // arrow_left_a, arrow_left_p, arrow_right_a, arrow_right_p
    kDecoBorders = 5,  // conveyor_border_1..6
    kDecoCells = 11,   // cell_1..5: the cells' rectangles
    kDecoCellAdd = 16, // cell_a_add_1..5: highlights
    kDecoCellPrice = 21,
    kDecoEyes = 26,
    kDecoDivision = 27,
    kDecoFrame = 28, // the nine screenframe_ pieces around the miniature
};

// Where the panel's note stands: its lines, its top and bottom, and where the shown
// offer's description ends above it (all 0 without a note).
struct sShopNoteBox {
    std::vector<std::string> lines;
    int top = 0, bottom = 0, aboutBottom = 0;
};
inline constexpr int kShopPanelFoot = 492; // the parchment's lowest row
// A description line may take its control's width less this before the shop narrows it.
inline constexpr int kShopAboutMargin = 40;
// The panel's note is wrapped to this width, centred under the description.
inline constexpr int kShopNoteWidth = 300;
// The "Bought" banner across the miniature's foot, left and right.
inline constexpr int kShopBannerLeft = 12, kShopBannerRight = 656;

class cShop : public UIBaseMenu {
public:
    // firstItem is not used (the window starts at the cheapest upgrade); (originX,
    // originY) is the map point the shop grows out of; startSlide is 0 from the map and
    // 100 when a purchase rebuilds the shop; bought names the upgrade just bought (the
    // rebuilt shop confirms it), or is null.
    cShop(int firstItem, int originX, int originY, int startSlide, const char* bought = nullptr);
    ~cShop() override;

    int KeyDown(uint32_t code, int32_t p) override;
    int MouseMove(uint32_t buttons, int32_t p) override;
    int Command(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    const sConveyor& Conveyor() const { return conveyor; }
    const UpgradeOffers& Offers() const { return offers; }
    const cMiniature& Miniature() const { return miniature; }
    int Slide() const { return slide; }
    int PulseAlpha() const { return pulseAlpha; }
    float Scroll() const { return scroll; }
    // The cell's rectangle (its descriptor's position and frame size).
    bool CellRect(int cell, int& cx, int& cy, int& w, int& h) const;
    // The banner over the miniature after a purchase ("Bought: ...!"), empty when none.
    std::string Confirmation() const { return confirmationMs > 0 ? confirmation : std::string(); }
    // The note at the foot of the panel: what the shown upgrade does to the day's goal,
    // else how many upgrades the hotel has.
    std::string PanelNote() const;
    sShopNoteBox NoteBox() const;
    // The description panel's text: the shown upgrade's, or, with nothing left on
    // offer, that every upgrade of the hotel is bought (five empty cells alone look
    // like a fault); empty otherwise.
    std::string AboutText() const;

private:
    int CellAt(int px, int py) const;
    const sUpgradeOffer* Offer(int item) const;
    const sUpgradeOffer* Selected() const { return Offer(conveyor.selected); }
    const sUpgradeOffer* Hovered() const { return Offer(conveyor.HoveredItem()); }
    // What the panel and the miniature describe: the selection, else the hovered cell.
    const sUpgradeOffer* Shown() const { return Selected() ? Selected() : Hovered(); }
    void Buy();
    void EnableBuy();
    void Close();
    void StepScroll(int ms);
    void StepArrows(int ms);

    void DrawFrame() const;
    void DrawMiniature();
    void DrawCells() const;
    void DrawPrices() const;
    void DrawStats() const;
    void DrawAbout() const;
    void DrawMarkers() const;
    void DrawNotes() const;

    // The map's picture from the moment the shop opened, shown under the shop while it
    // grows (the screen would otherwise keep whatever was last drawn there, the mouse
    // cursor's past places among it).
    PreviousPicture underneath;
    std::array<cHeldIniSprite, kShopDecorations> decorations;
    cHeldSprite canvas, marker;
    cHeldFont cashFont, menuFont, textFont;
    cMiniature miniature;
    UpgradeOffers offers;
    sConveyor conveyor;
    cArrowRepeat leftRepeat, rightRepeat;
    float scroll = 0;
    int32_t pulseClock = 0, pulseAlpha = 255;
    int32_t bob = 0; // offset of the bobbing corner markers
    int32_t originX = 0, originY = 0;
    int32_t slide = 0; // percent grown, 0..100
    int32_t openTime = 0;
    bool closing = false;
    std::string confirmation; // "Bought: <title>!" after a purchase
    int confirmationMs = 0;   // how much longer the banner shows
    int ownedUpgrades = 0;    // of this hotel's upgrades, those bought
};

// An offer's description as the panel shows it, wrapped to its columns in `font`.
sAboutLines ShopAboutLines(const sFont* font, std::string_view about);
// The panel's note for an offer: what its guests do to the day's goal, empty when it
// brings none.
std::string ShopOfferNote(const sUpgradeCost& cost);
// The panel's note with nothing shown: how many of the hotel's upgrades are bought.
std::string ShopBoughtCountNote(int ownedUpgrades);
// The description the panel shows once the hotel's every upgrade is bought, in the
// form of an offer's ("Title@line").
std::string ShopAllBoughtAbout();
// The note wrapped in the shop's text font and placed under a description that has
// `extraLines` additional lines.
sShopNoteBox ShopNoteBox(const sFont* font, const std::string& note, std::size_t extraLines);

// "Bought: <the upgrade's title>!", in the translation table's words.
std::string BoughtBanner(const sUpgradeOffer& offer);
// How many of the episode's upgrades are no longer on the offer list: those bought.
int CountBoughtUpgrades(int episode, std::string_view offerList);

// Registers the "shop" screen maker (values[0], values[1]: the origin; values[2]: the
// start slide percent; text: the title of the upgrade just bought, or null).
void RegisterShopScreen();
