// The shop's notes: the banner that confirms a purchase over the miniature, and the
// note at the foot of the panel that says what the shown upgrade does to the day's
// goal (more guests a day mean a higher goal) or, with nothing shown, how many of the
// hotel's upgrades are bought; and the description of an empty shelf.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/text.h"
#include "files/ini.h"
#include "game/progress/name_list.h"
#include "game/upgrades/about_text.h"
#include "game/upgrades/shop.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "ui/marked_text.h"

namespace {

// The banner across the miniature's foot, and the panel's foot (kept clear of the
// description, which ends higher).
constexpr int kBannerLeft = kShopBannerLeft, kBannerRight = kShopBannerRight;
constexpr int kBannerTop = 430, kBannerBottom = 480;
constexpr uint32_t kBannerColour = 0xC0201810u;
constexpr int kNoteX = 846, kNoteWidth = kShopNoteWidth;
// The description's extra lines start here (txt_about_add); the parchment ends at the
// panel's foot, less its rim.
constexpr int kAboutExtraTop = 330 - 5, kPanelFoot = kShopPanelFoot - 8;

std::string text(const char* key) {
    return uiNarrow(iniTranslate(kTranslationFile, key));
}

} // namespace

std::string BoughtBanner(const sUpgradeOffer& offer) {
    const sAboutLines lines = SplitAbout(offer.about);
    const std::string title = lines.main.empty() ? offer.edit.name : lines.main[0];
    return text("#SHOP_BOUGHT") + " " + title + "!";
}

int CountBoughtUpgrades(int episode, std::string_view offerList) {
    char file[64];
    std::snprintf(file, sizeof file, "data/SHOP/EP%d/upgrades.ini", episode);
    int bought = 0;
    for (const std::string& name : iniSectionList(file)) {
        bool offered = false;
        ForEachListItem(offerList, [&](std::string_view item) {
            if (item.size() == name.size() &&
                asciiEqualNoCase(std::string(item).c_str(), name.c_str()))
                offered = true;
        });
        if (!offered) ++bought;
    }
    return bought;
}

std::string ShopOfferNote(const sUpgradeCost& cost) {
    return cost.pop / 5 >= 1 ? text("#SHOP_NOTE_GOAL") : std::string();
}

std::string ShopBoughtCountNote(int ownedUpgrades) {
    if (ownedUpgrades == 0) return {};
    return text("#SHOP_BOUGHT_COUNT") + " " + std::to_string(ownedUpgrades);
}

std::string ShopAllBoughtAbout() {
    return text("#SHOP_ALL_BOUGHT");
}

sShopNoteBox ShopNoteBox(const sFont* font, const std::string& note, std::size_t extraLines) {
    sShopNoteBox box;
    if (note.empty() || !font) return box;
    box.lines = WrapLines(font, {note}, kNoteWidth);
    const int lineHeight = grTextHeight(font);
    box.aboutBottom = kAboutExtraTop + static_cast<int>(extraLines) * lineHeight;
    // Half a line under the description, or higher where that would run the note past
    // the parchment's foot.
    const int height = static_cast<int>(box.lines.size()) * lineHeight;
    box.top = std::min(box.aboutBottom + lineHeight / 2, kPanelFoot - height);
    box.bottom = box.top + height;
    return box;
}

std::string cShop::PanelNote() const {
    if (const sUpgradeOffer* shown = Shown()) return ShopOfferNote(shown->cost);
    return ShopBoughtCountNote(ownedUpgrades);
}

std::string cShop::AboutText() const {
    if (const sUpgradeOffer* shown = Shown()) return shown->about;
    return offers.empty() ? ShopAllBoughtAbout() : std::string();
}

sShopNoteBox cShop::NoteBox() const {
    const std::size_t extra = Shown() ? ShopAboutLines(textFont, Shown()->about).extra.size() : 0;
    return ShopNoteBox(textFont, PanelNote(), extra);
}

void cShop::DrawNotes() const {
    const sShopNoteBox box = NoteBox();
    int top = box.top;
    for (const std::string& line : box.lines) {
        grText(textFont, kNoteX, top, line.c_str(), 0, 0, -1);
        top += grTextHeight(textFont);
    }
    const std::string banner = Confirmation();
    if (banner.empty() || !menuFont) return;
    grFillRect(kBannerLeft, kBannerTop, kBannerRight, kBannerBottom, kBannerColour);
    grText(menuFont, (kBannerLeft + kBannerRight) / 2, (kBannerTop + kBannerBottom) / 2,
           banner.c_str(), 0, 0, 0);
}
