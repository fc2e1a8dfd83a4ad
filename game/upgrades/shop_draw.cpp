// The shop's frame: the frame and the conveyor growing out of the map, the
// miniature, the cells with their pictures and prices, the side panel's numbers and
// the description, and the bobbing markers around the selected cell.
#include <string>

#include "files/ini.h"
#include "game/progress/progress.h"
#include "game/upgrades/about_text.h"
#include "game/upgrades/shop.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "ui/layout.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u;
constexpr uint32_t kOrange = 0xFFFF6400u;
// The miniature at full size: a 644 x 483 window at (12, 10).
constexpr int kMiniatureX = 12, kMiniatureY = 10;
constexpr float kMiniatureScale = 0.62890625f;
// Where a cell's price stands, from the cell's corner.
constexpr int kPriceDx = 55, kPriceDy = 115;
// The description's column is its control's width less this; the title is centred on
// the column, 20 pixels left of the control's middle.
constexpr int kAboutMargin = kShopAboutMargin;

void drawZoomed(const cIniSprite& s, int ox, int oy, int percent) {
    if (!s.sprite) return;
    DrawSpriteZoomed(ox, oy, s.x, s.y, percent, s.sprite->width, s.sprite->height, s.sprite, -1);
}

void drawWithMaterial(const cIniSprite& s, sMaterial material) {
    if (s.sprite) grDraw(material, s.x, s.y, s.sprite, static_cast<uint32_t>(s.clock));
}

// A number at a control's place, then (when given) a bonus right after it in green.
void drawNumber(sFont* font, const UIWnd* anchor, int value, uint32_t color, int bonus,
                const char* bonusFormat) {
    if (!anchor) return;
    const std::string number = std::to_string(value);
    const int y = anchor->y + anchor->ys / 2;
    grTextScaled(MAT_TINT, font, anchor->x, y, 1, 1, number.c_str(), color, 0, -1, 0);
    if (bonus < 1) return;
    char text[16];
    std::snprintf(text, sizeof text, bonusFormat, bonus);
    const int x = anchor->x + grTextWidth(font, number.c_str()) + 4;
    grTextScaled(MAT_TINT, font, x, y, 1, 1, text, kGreen, 0, -1, 0);
}

} // namespace

sAboutLines ShopAboutLines(const sFont* font, std::string_view about) {
    return WrapAbout(font, about, iniGetInt(kShopMenuFile, "txt_about", "xs") - kAboutMargin,
                     iniGetInt(kShopMenuFile, "txt_about_add", "xs") - kAboutMargin);
}

void cShop::DrawFrame() const {
    drawZoomed(decorations[kDecoBack].d, originX, originY, slide);
    for (int i = 0; i < 4; ++i)
        drawZoomed(decorations[kDecoArrows + i].d, originX, originY, slide);
    // The panel's divider grows with the panel, or it would hang over the map meanwhile.
    drawZoomed(decorations[kDecoDivision].d, originX, originY, slide);
    for (int i = 0; i < kConveyorCells; ++i)
        drawZoomed(decorations[kDecoCells + i].d, originX, originY, slide);
}

void cShop::DrawMiniature() {
    if (!canvas) return;
    sSprite* screen = grGetTarget();
    grSetTarget(canvas);
    grFillRect(0, 0, kMiniatureWidth, kMiniatureHeight, kBlack);
    const sUpgradeOffer* s = Selected();
    const sUpgradeOffer* h = Hovered();
    sMiniatureFocus miniFocus;
    miniFocus.episode = Progress().epizode;
    if (s) miniFocus.selected = s->edit.name, miniFocus.selectedRequare = s->requare;
    if (h) miniFocus.hovered = h->edit.name, miniFocus.hoveredRequare = h->requare;
    miniature.Draw(miniFocus, pulseAlpha);
    grSetTarget(screen);

    const int f = slide;
    const int mx = originX + (kMiniatureX - originX) * f / 100;
    const int my = originY + (kMiniatureY - originY) * f / 100;
    const int w = static_cast<int>(kLevelViewWidth * f / 100 * kMiniatureScale);
    const int hgt = static_cast<int>(kWorldHeight * f / 100 * kMiniatureScale);
    if (w > 0 && hgt > 0)
        grDraw(mx, my, w, hgt, canvas, static_cast<int>(scroll), 0, kLevelViewWidth,
               kMiniatureHeight, 0);
}

void cShop::DrawCells() const {
    const int filled = conveyor.FilledCells();
    for (int cell = 0; cell < filled; ++cell) {
        const sUpgradeOffer* offer = Offer(conveyor.first + cell);
        int cx, cy, w, h;
        if (!offer || !offer->image || !CellRect(cell, cx, cy, w, h)) continue;
        sSprite* image = offer->image;
        // Centred in the cell, so a picture of another size still sits in its frame.
        const int ix = cx + (w - image->width) / 2, iy = cy + (h - image->height) / 2;
        if (offer->mirror)
            grDraw(ix, iy, -image->width, image->height, image, 0, 0, 0);
        else
            grDraw(ix, iy, image, 0);
    }
    for (int cell = 0; cell < filled; ++cell)
        DrawIniSprite(decorations[kDecoCellPrice + cell].d);

    const int selectedCell = conveyor.SelectedCell();
    if (conveyor.hovered >= 0 && conveyor.hovered < kConveyorCells &&
        conveyor.hovered != selectedCell)
        drawWithMaterial(decorations[kDecoCellAdd + conveyor.hovered].d, MAT_ADD);
    if (selectedCell >= 0) drawWithMaterial(decorations[kDecoCellAdd + selectedCell].d, MAT_ADD);
}

void cShop::DrawPrices() const {
    const int32_t money = Progress().money;
    for (int cell = 0; cell < conveyor.FilledCells(); ++cell) {
        const sUpgradeOffer* offer = Offer(conveyor.first + cell);
        int cx, cy, w, h;
        if (!offer || !CellRect(cell, cx, cy, w, h)) continue;
        const std::string price = std::to_string(offer->cost.price);
        // Added onto the dark letters: red when the player cannot pay, plain otherwise.
        grTextScaled(MAT_BRIGHT, textFont, cx + kPriceDx, cy + kPriceDy, 1, 1, price.c_str(),
                     money < offer->cost.price ? kRed : kBlack, 0, 0, 0);
    }
}

void cShop::DrawStats() const {
    const cProgress& p = Progress();
    const sUpgradeOffer* s = Selected();
    const sUpgradeOffer* shown = Shown();
    // A selection shows its bonus as "+n"; a hovered cell's as a signed number.
    const char* format = s ? "+%d" : "%+d";
    const int fakePop = shown ? shown->cost.fakePop : 0;
    const int guests = shown ? shown->cost.pop / 5 : 0;
    drawNumber(cashFont, FindChild("popularity"), p.fake_popularity, kColorWhite, fakePop, format);
    drawNumber(cashFont, FindChild("clients"), p.popularity / 5, kColorWhite, guests, format);
    const bool tooDear = shown && shown->cost.price > p.money;
    drawNumber(cashFont, FindChild("cash"), p.money, tooDear ? kOrange : kColorWhite, 0, "");
}

void cShop::DrawAbout() const {
    const std::string description = AboutText();
    if (description.empty() || !textFont) return;
    const sAboutLines lines = ShopAboutLines(textFont, description);
    const int lineHeight = grTextHeight(textFont);
    // A line still wider than the text column (a title, a single long word) is narrowed
    // to fit it, never cut.
    auto line = [this](const UIWnd* c, int left, int top, const std::string& text, int hAlign) {
        const int width = grTextWidth(textFont, text.c_str());
        const int room = c->xs - kAboutMargin;
        if (width <= room || room <= 0) {
            grText(textFont, left, top, text.c_str(), 0, hAlign, -1);
            return;
        }
        const float s = static_cast<float>(room) / static_cast<float>(width);
        grTextScaled(MAT_ALPHA, textFont, left, top, s, 1, text.c_str(), kColorWhite, 0, hAlign,
                     -1);
    };
    if (const UIWnd* about = FindChild("txt_about"))
        for (std::size_t n = 0; n < lines.main.size(); ++n) {
            const int top = about->y + static_cast<int>(n) * lineHeight - 5;
            if (n == 0)
                line(about, about->x + about->xs / 2 - kAboutMargin / 2, top, lines.main[0], 0);
            else
                line(about, about->x, top, lines.main[n], -1);
        }
    if (const UIWnd* extra = FindChild("txt_about_add"))
        for (std::size_t n = 0; n < lines.extra.size(); ++n)
            line(extra, extra->x, extra->y + static_cast<int>(n) * lineHeight - 5, lines.extra[n],
                 -1);
}

void cShop::DrawMarkers() const {
    int cx, cy, w, h;
    if (!marker || !CellRect(conveyor.SelectedCell(), cx, cy, w, h)) return;
    const int mw = marker->width, mh = marker->height, o = bob;
    grDraw(cx + o + 3, cy + o + 4, marker, 0);
    grDraw(cx - o + 73, cy + o + 4, -mw, mh, marker, 0, 0, 0);
    grDraw(cx - o + 73, cy - o + 94, -mw, -mh, marker, 0, 0, 0);
    grDraw(cx + o + 3, cy - o + 94, mw, -mh, marker, 0, 0, 0);
}

int cShop::Draw() {
    if (slide < 100 && !closing) underneath.Draw();
    DrawFrame();
    DrawMiniature();
    if (slide < 100) return 1;
    underneath.Release();
    for (int i = 0; i < 9; ++i)
        DrawIniSprite(decorations[kDecoFrame + i].d);
    DrawCells();
    DrawPrices();

    const int32_t money = Progress().money;
    if (UIWnd* buy = FindChild("buy")) {
        const sUpgradeOffer* s = Selected();
        DrawButtonSkin(buy, 1.0f, s && money >= s->cost.price ? -1 : 0);
    }
    if (UIWnd* back = FindChild("back")) DrawButtonSkin(back, 1.0f, -1);
    DrawStats();
    DrawAbout();
    DrawNotes();
    UIBaseMenu::Draw();
    for (int i = 0; i < 6; ++i)
        DrawIniSprite(decorations[kDecoBorders + i].d);
    DrawMarkers();
    return 1;
}
