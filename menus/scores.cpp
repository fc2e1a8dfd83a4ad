/*
 * Builds the score page. The constructor reads and sorts the table once, finds the current
 * player's row among the ten shown and fills the "yours" line with the player's own sum. Draw then
 * paints the menus beneath, the frame and ten rows of rank, fitted name and score from that stored
 * table.
 */
#include "menus/scores.h"

#include <string>

#include "files/ini.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "menus/page_links.h"
#include "ui/layout.h"
#include "ui/marked_text.h"
#include "ui/navigation.h"

namespace {
constexpr int kFirstRowY = 250, kRowStep = 35;
constexpr int kRankRightX = 350, kNameLeftX = 400, kScoreRightX = 700;
constexpr int kNameGap = 12; // a long name stops this far before its score
constexpr int kOwnRowLeft = 318, kOwnRowRight = 742;
constexpr uint32_t kOwnRowColour = 0x70F2C85Au; // a soft gold wash behind the player's row

// The longest start of the name that fits `width` pixels.
std::string fitted(const sFont* font, const std::string& name, int width) {
    // Drops one character at a time from the end; when not even one character fits, the name is
    // left out.
    int n = static_cast<int>(name.size());
    while (n > 0 && grTextWidth(font, name.c_str(), n) > width)
        --n;
    return name.substr(0, static_cast<std::size_t>(n));
}
} // namespace

cScores::cScores() : cDialogPage(kScoresLayout) {
    SetIdentifier(kScreenScores);
    tableFont = grLoadFont("data/ifacefont.tga", "data/_ifacefont.tga");
    AddControl("OK");
    AddControl("title");
    table = ReadScoreTable();
    SortScoreTable(table);
    own = ReadOwnScore();
    // The first of the ten shown rows whose score and name both match (ASCII case ignored) is lit.
    // With no current player, ownRow stays -1.
    for (int row = 0; own && row < kScoreRowsShown && row < static_cast<int>(table.size()); ++row) {
        const cScoreEntry& e = table[static_cast<std::size_t>(row)];
        if (e.score == own->score && asciiEqualNoCase(e.name.c_str(), own->name.c_str())) {
            ownRow = row;
            break;
        }
    }
    if (UIWnd* yours = AddControl("yours")) {
        const std::string words = uiNarrow(iniGetText(kScoresLayout, "yours", "name"));
        // Without a current player the own line is hidden.
        if (own)
            yours->SetText((words + " " + std::to_string(own->score)).c_str());
        else
            yours->hidden = 1;
    }
}

cScores::~cScores() {
    grRelease(tableFont);
}

int cScores::Command(UIWnd* sender) {
    if (!sender) return 1;
    if (asciiEqualNoCase(sender->Identifier(), "ok") ||
        asciiEqualNoCase(sender->Identifier(), "escape")) {
        // Ok and Escape do nothing until the page has been open longer than the guard time.
        if (time <= kDialogPageGuardMs) return 1;
        return Close();
    }
    return 1;
}

int cScores::Update(int ms) {
    return UpdateOverMenus(ms);
}

int cScores::Draw() {
    DrawMenusBeneath();
    DrawFrame();
    DrawButtonSkin(FindChild("OK"), 1.0f, -1);
    for (int row = 0; row < kScoreRowsShown && row < static_cast<int>(table.size()); ++row) {
        const cScoreEntry& e = table[static_cast<std::size_t>(row)];
        // Row 0 sits at y 250 and each following row 35 lower; the lit band spans rowY - 15 to
        // rowY + 15.
        const int rowY = kFirstRowY + row * kRowStep;
        if (row == ownRow)
            grFillRect(kOwnRowLeft, rowY - kRowStep / 2 + 2, kOwnRowRight, rowY + kRowStep / 2 - 2,
                       kOwnRowColour);
        const std::string rank = std::to_string(row + 1);
        const std::string score = std::to_string(e.score);
        // With a score 60 pixels wide, the name gets 700 - 60 - 12 - 400 = 228 pixels.
        const int nameRoom =
            kScoreRightX - grTextWidth(tableFont, score.c_str()) - kNameGap - kNameLeftX;
        grText(tableFont, kRankRightX, rowY, rank.c_str(), 0, 1, 0);
        grText(tableFont, kNameLeftX, rowY, fitted(tableFont, e.name, nameRoom).c_str(), 0, -1, 0);
        grText(tableFont, kScoreRightX, rowY, score.c_str(), 0, 1, 0);
    }
    UIWndSprite::Draw();
    return 1;
}
