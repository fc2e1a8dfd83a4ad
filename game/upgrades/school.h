#pragma once
// The school: three columns of staff trainings (maid, heroine, doorman), each offer
// a button with its picture and price tag. Buying one raises the staff member's
// parameters, takes the training off the open list and saves the progress. The
// screen grows out of the map's school button and shrinks back into it.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/upgrades/column_scroll.h"
#include "game/upgrades/training_offer.h"
#include "gfx/held_sprite.h"
#include "ui/base_menu.h"
#include "ui/screen_fade.h"

inline constexpr const char* kSchoolFile = "data/school/main.ini";
// Pictures the school loads by name: a training's button, plain and lit, and its price tag.
inline constexpr const char* kSchoolPictures[] = {
    "data/school/button_n.tga", "data/school/button_a.tga", "data/SHOP/CUT/cell_price.tga"};
inline constexpr int kSchoolColumns = 3;
inline constexpr int kSchoolRowStep = 113;
inline constexpr int kSchoolConfirmationMs = 4000; // the board tells what was learnt this long

struct sSchoolColumn {
    const char* name; // "maid", "mirra", "doorman"
    Staff staff;
    int rowX, firstRowY;
    std::array<const char*, 3> about; // description controls, one per visible row
    const char* up;
    const char* down;
    sColumnView view;
    std::deque<sTrainingOffer> offers;
};

// The board's text as it is drawn: the lines wrapped to the board's width less its
// margins, the middle of the first line and the step between lines.
struct sSchoolBoard {
    std::vector<std::string> lines;
    int width = 0, top = 0, step = 0;
};
sSchoolBoard SchoolBoardLayout(const sFont* font, const std::vector<std::string>& lines);

// What the board says about a training: "<about> - Level <n>" (the level from the end of
// its name), what it changes, and what the staff member has learnt already.
std::vector<std::string> SchoolBoardLines(const std::string& about, const std::string& name,
                                          std::vector<std::string> effects,
                                          const std::vector<std::string>& learnt);

class cSchool : public UIBaseMenu {
public:
    // (originX, originY): the map point the screen grows out of.
    cSchool(int originX, int originY);
    ~cSchool() override;

    int KeyDown(uint32_t code, int32_t p) override;
    int MouseMove(uint32_t buttons, int32_t p) override;
    int Command(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    const sSchoolColumn& Column(int i) const { return columns[i]; }
    int SelectedColumn() const { return selectedColumn; }
    int SelectedRow() const { return selectedRow; }
    int Slide() const { return slide; }
    // The board's lines as they are drawn now (the confirmation of a purchase for a
    // while after it, else the training under the mouse or selected, else a prompt).
    std::vector<std::string> BoardLines() const;

private:
    void BuildColumns();
    void SetTexts();
    // The column and visible row under the point; false when none.
    bool RowAt(int px, int py, int& column, int& row) const;
    const sTrainingOffer* Selected() const;
    // The training the board describes: the hovered one, else the selected one.
    const sTrainingOffer* Shown(Staff& staff) const;
    void Buy();
    void DrawColumn(int c);
    void DrawBoard() const;

    // The map's picture from the moment the school opened, shown under the school while
    // it grows (the screen would otherwise keep the mouse cursor's past places).
    PreviousPicture underneath;
    std::array<sSchoolColumn, kSchoolColumns> columns;
    cHeldSprite buttonNormal, buttonActive, priceTag;
    cHeldIniSprite back, maid, mirra, doorman;
    cHeldFont cashFont, textFont;
    int hoverColumn = -1, hoverRow = -1;
    int selectedColumn = -1, selectedRow = -1;
    int32_t originX = 0, originY = 0;
    int32_t slide = 0; // percent grown, 0..100
    bool closing = false;
    std::vector<std::string> confirmation; // what the last purchase taught
    int confirmationMs = 0;                // how much longer the board shows it
};

// A training's price on its tag, centred on (x, y): red when the money does not
// cover it, as the shop shows its prices.
void DrawSchoolPrice(sFont* font, int x, int y, int32_t price, int32_t money);

// Registers the "school" screen maker (values[0], values[1]: the origin).
void RegisterSchoolScreen();
