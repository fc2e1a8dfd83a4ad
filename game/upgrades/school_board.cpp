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
std::string titled(const std::string& about, const std::string& name) {
    const std::size_t cut = name.find_last_of('_');
    if (cut == std::string::npos || cut + 1 >= name.size()) return about;
    return about + " - " + text("#SCHOOL_LEVEL") + " " + name.substr(cut + 1);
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

std::vector<std::string> SchoolBoardLines(const std::string& about, const std::string& name,
                                          std::vector<std::string> effects,
                                          const std::vector<std::string>& learnt) {
    std::vector<std::string> lines{titled(about, name)};
    for (std::string& effect : effects)
        lines.push_back(std::move(effect));
    lines.push_back(learnt.empty() ? text("#SCHOOL_NOTHING_LEARNT")
                                   : text("#SCHOOL_ALREADY_LEARNT") + " " + joined(learnt));
    return lines;
}

std::vector<std::string> cSchool::BoardLines() const {
    if (confirmationMs > 0 && !confirmation.empty()) return confirmation;
    Staff staff = Staff::kMaid;
    const sTrainingOffer* offer = Shown(staff);
    if (!offer) return {text("#SCHOOL_BOARD_PROMPT")};
    const cProgress& p = Progress();
    return SchoolBoardLines(offer->about, offer->edit.name,
                            TrainingEffects(p, ReadTrainingAmounts(offer->edit.name.c_str())),
                            LearntSkills(p, staff));
}

sSchoolBoard SchoolBoardLayout(const sFont* font, const std::vector<std::string>& lines) {
    sSchoolBoard board;
    const int y = iniGetInt(kSchoolFile, "board", "y");
    const int w = iniGetInt(kSchoolFile, "board", "xs"), h = iniGetInt(kSchoolFile, "board", "ys");
    if (w <= 0 || h <= 0) return board;
    constexpr int kMargin = 16;
    board.width = w - 2 * kMargin;
    board.lines = WrapLines(font, lines, board.width);
    const int count = static_cast<int>(board.lines.size());
    // The lines stand centred on the board, a quarter of its height apart at most.
    board.step = count > 4 ? h / count : h / 4;
    board.top = y + h / 2 - board.step * (count - 1) / 2;
    return board;
}

void cSchool::DrawBoard() const {
    const sSchoolBoard board = SchoolBoardLayout(textFont, BoardLines());
    const int middle =
        iniGetInt(kSchoolFile, "board", "x") + iniGetInt(kSchoolFile, "board", "xs") / 2;
    int top = board.top;
    for (const std::string& line : board.lines) {
        grText(textFont, middle, top, line.c_str(), 0, 0, 0);
        top += board.step;
    }
}
