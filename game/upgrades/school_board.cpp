// The school's blackboard and price tags: the board names the training under the mouse
// (or the selected one), says what it changes and by how much and what the staff
// member has learnt already; after a purchase it says what was learnt.
#include <string>

#include "files/ini.h"
#include "game/progress/progress.h"
#include "game/upgrades/about_text.h"
#include "game/upgrades/school.h"
#include "game/upgrades/training_board.h"
#include "gfx/font.h"
#include "gfx/material.h"
#include "ui/marked_text.h"

namespace {

constexpr uint32_t kPriceRed = 0xFFFF0000u;
constexpr uint32_t kNoTint = 0xFFFFFFFFu;

std::string text(const char* key) {
    return uiNarrow(iniTranslate(kTranslationFile, key));
}

// "Faster cleaning: Level 2" from the training's name ("waterclean_speed_2").
std::string titled(const sTrainingOffer& offer) {
    const std::string& name = offer.edit.name;
    const std::size_t cut = name.find_last_of('_');
    if (cut == std::string::npos || cut + 1 >= name.size()) return offer.about;
    return offer.about + " - " + text("#SCHOOL_LEVEL") + " " + name.substr(cut + 1);
}

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& n : names)
        all += (all.empty() ? "" : ", ") + n;
    return all;
}

} // namespace

void DrawSchoolPrice(sFont* font, int x, int y, int32_t price, int32_t money) {
    // The font's letters are light in a dark rim: tinting them keeps the rim readable.
    grTextScaled(MAT_TINT, font, x, y, 1, 1, std::to_string(price).c_str(),
                 money < price ? kPriceRed : kNoTint, 0, 0, 0);
}

const sTrainingOffer* cSchool::Shown(Staff& staff) const {
    int column = hoverColumn, row = hoverRow;
    if (column < 0 || row < 0) column = selectedColumn, row = selectedRow;
    if (column < 0 || row < 0) return nullptr;
    const sSchoolColumn& c = columns[column];
    const int i = c.view.first + row;
    if (i >= c.view.count) return nullptr;
    staff = c.staff;
    return &c.offers[i];
}

std::vector<std::string> cSchool::BoardLines() const {
    if (confirmationMs > 0 && !confirmation.empty()) return confirmation;
    Staff staff = Staff::kMaid;
    const sTrainingOffer* offer = Shown(staff);
    if (!offer) return {text("#SCHOOL_BOARD_PROMPT")};
    const cProgress& p = Progress();
    std::vector<std::string> lines{titled(*offer)};
    for (std::string& effect : TrainingEffects(p, ReadTrainingAmounts(offer->edit.name.c_str())))
        lines.push_back(std::move(effect));
    const std::vector<std::string> learnt = LearntSkills(p, staff);
    lines.push_back(learnt.empty() ? text("#SCHOOL_NOTHING_LEARNT")
                                   : text("#SCHOOL_ALREADY_LEARNT") + " " + joined(learnt));
    return lines;
}

void cSchool::DrawBoard() const {
    const int bx = iniGetInt(kSchoolFile, "board", "x"), by = iniGetInt(kSchoolFile, "board", "y");
    const int w = iniGetInt(kSchoolFile, "board", "xs"), h = iniGetInt(kSchoolFile, "board", "ys");
    if (w <= 0 || h <= 0) return;
    constexpr int kMargin = 16;
    const std::vector<std::string> lines = WrapLines(textFont, BoardLines(), w - 2 * kMargin);
    const int count = static_cast<int>(lines.size());
    // The lines stand centred on the board, a quarter of its height apart at most.
    const int step = count > 4 ? h / count : h / 4;
    int top = by + h / 2 - step * (count - 1) / 2;
    for (const std::string& line : lines) {
        grText(textFont, bx + w / 2, top, line.c_str(), 0, 0, 0);
        top += step;
    }
}
