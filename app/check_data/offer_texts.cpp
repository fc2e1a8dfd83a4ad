// The shop's and the school's offer texts in their places, laid out by the screens' own
// functions: every upgrade's description (title, lines and additional lines) and the
// empty shelf's in the shop's panel with the note wrapped under it and the banner that
// confirms a purchase; every training's title on its course card, and what the blackboard says
// about it (wrapped to the board and spaced to its height) before and after it is bought.
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "files/ini.h"
#include "game/progress/progress.h"
#include "game/upgrades/about_text.h"
#include "game/upgrades/school.h"
#include "game/upgrades/shop.h"
#include "game/upgrades/training_board.h"
#include "gfx/font.h"
#include "ui/marked_text.h"

namespace {

// One text laid out in its place: its lines, the widest a line may be, and how many
// pixels the block runs past the height it has (0 or less when it fits).
struct Placed {
    std::string name; // the offer or key it belongs to
    std::vector<std::string> lines;
    int width = 0;
    int over = 0;
};

struct Offer {
    std::string name, about;
    sUpgradeCost cost;
};

std::vector<Offer> shopOffers() {
    std::vector<Offer> offers;
    for (int e = 1; e <= 4; ++e) {
        const std::string shop = "data/SHOP/EP" + std::to_string(e) + "/upgrades.ini";
        const std::string prices = "data/balance_hotel_upgrade_" + std::to_string(e) + ".ini";
        for (const std::string& u : iniSectionList(shop.c_str()))
            offers.push_back({u,
                              NarrowIniText(shop.c_str(), u.c_str(), "about"),
                              {0, iniGetInt(prices.c_str(), u.c_str(), "pop"), 0}});
    }
    return offers;
}

int controlInt(const char* section, const char* key) {
    return iniGetInt(kShopMenuFile, section, key);
}

// The title and the wrapped lines, each no wider than the column (beyond it the shop
// would narrow a line), ending before the additional lines start; the same for what the
// panel says once everything is bought.
std::vector<Placed> shopDescriptions(sFont* font) {
    const int room = controlInt("txt_about", "xs") - kShopAboutMargin;
    const int height = controlInt("txt_about_add", "y") - controlInt("txt_about", "y");
    std::vector<Offer> described = shopOffers();
    described.push_back({"#SHOP_ALL_BOUGHT", ShopAllBoughtAbout(), {}});
    std::vector<Placed> out;
    for (const Offer& o : described) {
        const sAboutLines about = ShopAboutLines(font, o.about);
        const int used = static_cast<int>(about.main.size()) * grTextHeight(font);
        out.push_back({o.name, about.main, room, used - height});
    }
    return out;
}

std::vector<Placed> shopAdditionalLines(sFont* font) {
    const int room = controlInt("txt_about_add", "xs") - kShopAboutMargin;
    std::vector<Placed> out;
    for (const Offer& o : shopOffers())
        out.push_back({o.name, ShopAboutLines(font, o.about).extra, room, 0});
    return out;
}

// The note must start at or below the end of the description: raised above it to stay
// on the parchment, it would cover the description's last lines.
Placed placedNote(sFont* font, const std::string& name, const std::string& note,
                  std::size_t extraLines) {
    const sShopNoteBox box = ShopNoteBox(font, note, extraLines);
    return {name, box.lines, kShopNoteWidth, box.aboutBottom - box.top};
}

std::vector<Placed> shopNotes(sFont* font) {
    std::vector<Placed> out{
        placedNote(font, "#SHOP_BOUGHT_COUNT", ShopBoughtCountNote(kShopMaxOffers), 0)};
    for (const Offer& o : shopOffers())
        if (const std::string note = ShopOfferNote(o.cost); !note.empty())
            out.push_back(
                placedNote(font, o.name, note, ShopAboutLines(font, o.about).extra.size()));
    return out;
}

// The banner's letters keep clear of its ends by about as much as a button's do.
std::vector<Placed> shopBanners(sFont*) {
    constexpr int kBannerMargin = 2 * 16;
    std::vector<Placed> out;
    for (const Offer& o : shopOffers()) {
        sUpgradeOffer offer;
        offer.edit.name = o.name;
        offer.about = o.about;
        out.push_back(
            {o.name, {BoughtBanner(offer)}, kShopBannerRight - kShopBannerLeft - kBannerMargin, 0});
    }
    return out;
}

// A course card's title keeps clear of the card's rounded rim, which its control's
// width reaches.
std::vector<Placed> courseTitles(sFont*) {
    constexpr int kRimMargin = 2 * 8;
    const int room = iniGetInt(kSchoolFile, "txt_about_1_1", "xs") - kRimMargin;
    std::vector<Placed> out;
    for (const std::string& t : iniSectionList(kSchoolUpgradesFile))
        out.push_back({t, {NarrowIniText(kSchoolUpgradesFile, t.c_str(), "about")}, room, 0});
    return out;
}

// The board's lines must stand at least a line's height apart.
Placed placedBoard(sFont* font, const std::string& name, const std::vector<std::string>& lines) {
    const sSchoolBoard board = SchoolBoardLayout(font, lines);
    return {name, board.lines, board.width, grTextHeight(font) - board.step};
}

// What the board says about each training, with everything its staff member can learn
// already learnt (the longest list), and after it is bought; and the prompt.
std::vector<Placed> schoolBoards(sFont* font) {
    cProgress start;
    SetStartSkills(start);
    std::vector<Placed> out{
        placedBoard(font, "#SCHOOL_BOARD_PROMPT",
                    {uiNarrow(iniTranslate(kTranslationFile, "#SCHOOL_BOARD_PROMPT"))})};
    for (const std::string& t : iniSectionList(kSchoolUpgradesFile)) {
        const std::string about = NarrowIniText(kSchoolUpgradesFile, t.c_str(), "about");
        const sTrainingAmounts amounts = ReadTrainingAmounts(t.c_str());
        out.push_back(placedBoard(font, t,
                                  SchoolBoardLines(about, t, TrainingEffects(start, amounts),
                                                   SkillNames(TrainingStaff(amounts)))));
        out.push_back(placedBoard(font, t + " (bought)", ConfirmationLines(about, start, amounts)));
    }
    return out;
}

struct Row {
    const char* what;
    const char* file; // the file whose texts these are, for the message
    const char* font;
    const char* fontMask;
    std::vector<Placed> (*place)(sFont*);
};

const Row kRows[] = {
    {"the shop's description", kShopMenuFile, "data/textfont.jpg", "data/_textfont.tga",
     shopDescriptions},
    {"the shop's additional line", kShopMenuFile, "data/textfont.jpg", "data/_textfont.tga",
     shopAdditionalLines},
    {"the shop's note", kShopMenuFile, "data/textfont.jpg", "data/_textfont.tga", shopNotes},
    {"the shop's purchase banner", kShopMenuFile, "data/menufont.jpg", "data/_menufont.tga",
     shopBanners},
    {"the school's course title", kSchoolFile, "data/ifacefont.tga", "data/_ifacefont.tga",
     courseTitles},
    {"the school's board", kSchoolFile, "data/ifacefont.tga", "data/_ifacefont.tga", schoolBoards},
};

void checkOfferTexts(CheckReport& report) {
    report.checked();
    for (const Row& row : kRows) {
        sFont* font = grLoadFont(row.font, row.fontMask);
        for (const Placed& p : row.place(font)) {
            for (const std::string& line : p.lines)
                if (const int w = grTextWidth(font, line.c_str()); w > p.width)
                    report.error(row.file, std::string(row.what) + " of " + p.name + ": \"" + line +
                                               "\" is " + std::to_string(w) +
                                               " pixels wide, its place has room for " +
                                               std::to_string(p.width));
            if (p.over > 0)
                report.error(row.file, std::string(row.what) + " of " + p.name + " runs " +
                                           std::to_string(p.over) +
                                           " pixels past the height it has");
        }
        grRelease(font);
    }
}

} // namespace

HOTEL_TEXT_CHECK("offer_texts", checkOfferTexts);
