/*
 * Runs the school screen. The constructor loads the pictures and controls and fills the three
 * columns from the open-training lists. Clicks pick a row, the column buttons scroll, and "buy"
 * passes the selected offer to BuyTraining, saves the progress and rebuilds every column. Update
 * grows slide toward 100 while opening, shrinks it to 0 after "back", and then removes the screen
 * from its parent. Draw zooms the backdrop sprites out of the origin and draws rows, board and
 * cash only at 100. SetTexts must follow every change of selection, scroll or offers.
 */
#include "game/upgrades/school.h"

#include <string>

#include "base/text.h"
#include "files/log.h"
#include "game/kit/sound_at.h"
#include "game/progress/name_list.h"
#include "game/progress/progress.h"
#include "game/upgrades/training_board.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/screens.h"

namespace {

// At 200 points a second, the screen shrinks from 100 to 0 in half a second.
constexpr int kSlideOutPerSecond = 200; // percent points
// The x at which the purchase sound plays.
constexpr int kCentreX = 512;

// The columns' fixed layout: where their rows stand and which controls they own.
sSchoolColumn makeColumn(int i) {
    // The mirra column has only two description controls; the constructor and SetTexts skip the
    // nullptr.
    switch (i) {
    case 0:
        return {"maid",
                Staff::kMaid,
                50,
                257,
                {"txt_about_1_1", "txt_about_1_2", "txt_about_1_3"},
                "m_button_up",
                "m_button_down",
                {0, 3, 0},
                {}};
    case 1:
        return {"mirra",
                Staff::kMirra,
                383,
                402,
                {"txt_about_2_1", "txt_about_2_2", nullptr},
                "j_button_up",
                "j_button_down",
                {0, 2, 0},
                {}};
    default:
        return {"doorman",
                Staff::kDoorman,
                716,
                257,
                {"txt_about_3_1", "txt_about_3_2", "txt_about_3_3"},
                "d_button_up",
                "d_button_down",
                {0, 3, 0},
                {}};
    }
}

// Sprites that failed to load are skipped. The slide percent and the origin go to
// DrawSpriteZoomed.
void drawZoomed(const cIniSprite& s, int ox, int oy, int percent) {
    if (!s.sprite) return;
    DrawSpriteZoomed(ox, oy, s.x, s.y, percent, s.sprite->width, s.sprite->height, s.sprite, -1);
}

} // namespace

cSchool::cSchool(int ox, int oy) : originX(ox), originY(oy) {
    SetIdentifier(kScreenSchool);
    // Captured before any part of the school is drawn, so it holds the map as it was.
    underneath.Capture();
    for (int i = 0; i < kSchoolColumns; ++i)
        columns[i] = makeColumn(i);
    buttonNormal.Reset(grLoadSprite(kSchoolPictures[0]));
    buttonActive.Reset(grLoadSprite(kSchoolPictures[1]));
    priceTag.Reset(grLoadSprite(kSchoolPictures[2]));
    back.Load("spr_back", kSchoolFile);
    maid.Load("maid", kSchoolFile);
    mirra.Load("mirra", kSchoolFile);
    doorman.Load("doorman", kSchoolFile);
    cashFont.Reset(grLoadFont("data/cashfont.jpg", "data/_cashfont.tga"));
    textFont.Reset(grLoadFont("data/ifacefont.tga", "data/_ifacefont.tga"));

    for (const char* name : {"buy", "back", "txt_cash", "cash"})
        AddIniControl(name, kSchoolFile, this, kStateNormal);
    for (const sSchoolColumn& c : columns) {
        AddIniControl(c.up, kSchoolFile, this, kStateNormal);
        AddIniControl(c.down, kSchoolFile, this, kStateNormal);
        for (const char* about : c.about)
            if (about) AddIniControl(about, kSchoolFile, this, kStateIgnore);
    }
    // The control's own text is emptied; Draw writes the amount at its place with cashFont.
    if (UIWnd* cash = FindChild("cash")) cash->SetText("");
    // Comes last, because SetTexts needs the controls added above.
    BuildColumns();
}

cSchool::~cSchool() = default;

void cSchool::BuildColumns() {
    cProgress& p = Progress();
    for (sSchoolColumn& c : columns) {
        // Offers are reloaded from the progress, so a bought training is gone; every column
        // scrolls back to its top.
        LoadTrainingOffers(ListText(OpenTrainings(p, c.staff)), c.offers);
        c.view.count = static_cast<int>(c.offers.size());
        c.view.first = 0;
    }
    // Hover and selection are cleared because their row numbers belong to the old offers.
    hoverColumn = hoverRow = selectedColumn = selectedRow = -1;
    SetTexts();
}

void cSchool::SetTexts() {
    // A button that has something to do keeps the state the mouse gave it.
    auto enable = [this](const char* name, bool on) {
        UIWnd* b = FindChild(name);
        if (!b) return;
        // Turning a button on only lifts kStateIgnore, so a button the mouse has highlighted keeps
        // that state.
        if (!on)
            b->SetState(kStateIgnore);
        else if (b->state == kStateIgnore)
            b->SetState(kStateNormal);
    };
    // "buy" trains the selected offer: with none selected there is nothing to pay for.
    enable("buy", Selected() != nullptr);
    for (const sSchoolColumn& c : columns) {
        enable(c.up, CanScrollUp(c.view));
        enable(c.down, CanScrollDown(c.view));
        for (int k = 0; k < c.view.visible; ++k) {
            UIWnd* about = c.about[k] ? FindChild(c.about[k]) : nullptr;
            if (!about) continue;
            const int i = c.view.first + k;
            // Rows beyond the offers get empty text, so descriptions left from before are cleared.
            about->SetText(i < c.view.count ? c.offers[i].about.c_str() : "");
        }
    }
}

bool cSchool::RowAt(int px, int py, int& column, int& row) const {
    // The row size comes from the plain button picture; without that picture no row is hit.
    if (!buttonNormal) return false;
    const int bw = buttonNormal->width, bh = buttonNormal->height;
    for (int c = 0; c < kSchoolColumns; ++c) {
        const sSchoolColumn& col = columns[c];
        // The same bounds as DrawColumn, so only drawn rows can be hit.
        for (int r = 0; r < col.view.visible && col.view.first + r < col.view.count; ++r) {
            const int ry = col.firstRowY + kSchoolRowStep * r;
            // The comparisons are strict, so a point on a button's edge is outside it.
            if (px > col.rowX && px < col.rowX + bw && py > ry && py < ry + bh) {
                column = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

const sTrainingOffer* cSchool::Selected() const {
    if (selectedColumn < 0 || selectedRow < 0) return nullptr;
    const sSchoolColumn& c = columns[selectedColumn];
    // selectedRow counts visible rows, so the scroll offset is added: first 2 and row 1 give offer
    // 3.
    const int i = c.view.first + selectedRow;
    return i < c.view.count ? &c.offers[i] : nullptr;
}

int cSchool::KeyDown(uint32_t code, int32_t p) {
    int c = -1, r = -1;
    // Rows take clicks only once the screen has fully grown.
    if (code == kVkMouseLeft && slide >= 100 && RowAt(pointX(p), pointY(p), c, r)) {
        selectedColumn = c;
        selectedRow = r;
        PlaySoundAt("shop_click", pointX(p));
        SetTexts();
    }
    return UIBaseMenu::KeyDown(code, p);
}

int cSchool::MouseMove(uint32_t buttons, int32_t p) {
    hoverColumn = hoverRow = -1;
    // RowAt leaves the -1s in place when no row is under the point.
    RowAt(pointX(p), pointY(p), hoverColumn, hoverRow);
    UIBaseMenu::MouseMove(buttons, p);
    if (UIWnd* focused = FocusedChild()) focused->MouseMove(buttons, p);
    return 1;
}

void cSchool::Buy() {
    cProgress& p = Progress();
    if (const sTrainingOffer* offer = Selected()) {
        // Returning here also skips SaveProgress and BuildColumns, so the selection stays.
        if (p.money < offer->price) return; // too poor: nothing at all happens
        const sSchoolColumn& c = columns[selectedColumn];
        const sTrainingAmounts amounts = ReadTrainingAmounts(offer->edit.name.c_str());
        // Said before the values change: what the training makes of them.
        std::vector<std::string> taught = ConfirmationLines(offer->about, p, amounts);
        const BuyResult r = BuyTraining(p, c.staff, offer->edit, offer->price, amounts);
        // A full list is only logged; the selection still goes when the columns are rebuilt below.
        if (r == BuyResult::kListsFull)
            errPrint("school: \"%s\" not bought: the owned objects would not fit their list\n",
                     offer->edit.name.c_str());
        if (r == BuyResult::kBought) {
            PlaySoundAt("shop_buy", kCentreX);
            confirmation = std::move(taught);
            confirmationMs = kSchoolConfirmationMs;
        }
    }
    // Saving and rebuilding follow every outcome except the too-poor return, even when nothing is
    // selected.
    SaveProgress();
    BuildColumns();
}

int cSchool::Command(UIWnd* sender) {
    // While closing, every command goes straight to the base menu.
    if (!sender || closing) return UIBaseMenu::Command(sender);
    const char* id = sender->Identifier();
    auto is = [id](const char* name) { return asciiEqualNoCase(id, name); };
    for (int c = 0; c < kSchoolColumns; ++c) {
        sSchoolColumn& col = columns[c];
        const int direction = is(col.up) ? -1 : is(col.down) ? 1 : 0;
        if (direction == 0) continue;
        // The selected row is passed only for its own column, so ScrollColumn can move it with the
        // scroll.
        ScrollColumn(col.view, direction, selectedColumn == c ? &selectedRow : nullptr);
        // A negative row means the selection scrolled out of view, so the column is cleared too
        // and Selected() returns nullptr.
        if (selectedRow < 0) selectedColumn = -1;
        SetTexts();
        return 1;
    }
    if (is("buy")) {
        Buy();
        SetTexts();
        return 1;
    }
    if (is("back")) {
        // The map is added now, but this screen stays until Update has shrunk it to 0.
        closing = true;
        NavArgs arrival;
        arrival.values[0] = 1; // back from the school: the map shows at once
        if (UIWnd* root = uiRootWindow())
            if (UIWnd* map = navMake(kNavMap, arrival)) root->AddChild(map);
        return 1;
    }
    return UIBaseMenu::Command(sender);
}

int cSchool::Update(int ms) {
    if (closing) {
        // Example: 16 ms takes off 16 * 200 / 1000 = 3 points.
        slide -= ms * kSlideOutPerSecond / 1000;
        if (slide > 0) return 1;
        if (UIWnd* root = Parent()) {
            root->RemoveChild(this); // destroys this screen: nothing may follow
            root->Resume();
        }
        return 1;
    }
    // Counts down to 0 and never below it.
    confirmationMs = confirmationMs > ms ? confirmationMs - ms : 0;
    if (slide < 100) slide += time * time / 10000;
    // Keeps slide within 0..100 whatever the step added.
    slide = slide < 0 ? 0 : slide > 100 ? 100 : slide;
    return UIBaseMenu::Update(ms);
}

void cSchool::DrawColumn(int c) {
    const sSchoolColumn& col = columns[c];
    if (!buttonNormal) return;
    const int bw = buttonNormal->width, bh = buttonNormal->height;
    for (int r = 0; r < col.view.visible && col.view.first + r < col.view.count; ++r) {
        const sTrainingOffer& offer = col.offers[col.view.first + r];
        const int rx = col.rowX, ry = col.firstRowY + kSchoolRowStep * r;
        const bool lit =
            (c == hoverColumn && r == hoverRow) || (c == selectedColumn && r == selectedRow);
        grDraw(rx, ry, lit && buttonActive ? buttonActive.get() : buttonNormal.get(), 0);
        if (sSprite* image = offer.image)
            grDraw(rx + bw / 2 - image->width / 2, ry + bh / 2 - image->height / 2, image, 0);
        if (priceTag) grDraw(rx - 9, ry + 71, priceTag, 0);
        // The price is drawn at a fixed offset inside the tag.
        DrawSchoolPrice(textFont, rx + 40, ry + 93, offer.price, Progress().money);
    }
}

int cSchool::Draw() {
    // The captured map goes under the growing school, but not while it shrinks.
    if (slide < 100 && !closing) underneath.Draw();
    for (const cHeldIniSprite* s : {&back, &maid, &mirra, &doorman})
        drawZoomed(s->d, originX, originY, slide);
    // Below 100, which includes the whole close, only the zooming sprites show.
    if (slide < 100) return 1;
    // The captured map is no longer needed once the school is fully grown.
    underneath.Release();
    DrawBoard();
    for (int c = 0; c < kSchoolColumns; ++c)
        DrawColumn(c);
    const int32_t money = Progress().money;
    if (const UIWnd* cash = FindChild("cash"))
        grText(cashFont, cash->x, cash->y, std::to_string(money).c_str(), 0, -1, -1);
    if (UIWnd* buy = FindChild("buy")) {
        const sTrainingOffer* offer = Selected();
        // The skin argument is -1 when nothing is selected or the money covers the selected price,
        // and 0 otherwise.
        DrawButtonSkin(buy, 1.0f, !offer || money >= offer->price ? -1 : 0);
    }
    if (UIWnd* backButton = FindChild("back")) DrawButtonSkin(backButton, 1.0f, -1);
    return UIBaseMenu::Draw();
}

void RegisterSchoolScreen() {
    navRegister(kNavSchool,
                [](const NavArgs& a) -> UIWnd* { return new cSchool(a.values[0], a.values[1]); });
}
