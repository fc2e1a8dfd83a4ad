// The whole-game bot in the shop and the school. Its policy is a simple player's:
// the cheapest offer it can afford, again and again, until the money runs short,
// then back to the map (the shop first, so the hotel grows before the staff learn). An offer whose
// "buy" changes nothing (the game refused it) is not tried again.
#include <string>

#include "app/autoplay/bot_state.h"
#include "game/progress/progress.h"
#include "game/upgrades/school.h"
#include "game/upgrades/shop.h"
#include "gfx/sprite.h"
#include "ui/navigation.h"
#include "ui/wnd.h"

namespace {

struct sPick {
    int column = -1;
    int index = -1; // offer index within the column
    int32_t price = 0;
};

// The cheapest affordable offer of all columns that was not refused before.
sPick cheapestTraining(const sGameBot& b, const cSchool& school, int32_t money) {
    sPick best;
    for (int c = 0; c < kSchoolColumns; ++c) {
        const sSchoolColumn& col = school.Column(c);
        for (int i = 0; i < col.view.count; ++i) {
            const sTrainingOffer& o = col.offers[i];
            if (o.price > money || b.refused.count(o.edit.name)) continue;
            if (best.column < 0 || o.price < best.price) best = {c, i, o.price};
        }
    }
    return best;
}

// The size of a row button, as the school draws it.
bool rowButtonSize(int& width, int& height) {
    sSprite* button = grLoadSprite("data/school/button_n.tga");
    if (!button) return false;
    width = button->width;
    height = button->height;
    grRelease(button);
    return true;
}

// After a "buy": the money moved, or the offer is marked as refused.
void judgeLastPurchase(sGameBot& b) {
    if (b.pendingOffer.empty()) return;
    if (Progress().money == b.moneyBeforeBuy) b.refused.insert(b.pendingOffer);
    b.pendingOffer.clear();
}

} // namespace

void BotOnSchool(sGameBot& b, UIWnd& top) {
    auto* screen = ScreenAs<cSchool>(&top, kScreenSchool);
    if (!screen || screen->Slide() < 100) return;
    cSchool& school = *screen;
    judgeLastPurchase(b);
    const int32_t money = Progress().money;
    const sPick pick = cheapestTraining(b, school, money);
    if (pick.column < 0) {
        if (UIWnd* back = school.FindChild("back"); BotCanClick(b, back)) b.hand.ClickOn(*back);
        return;
    }
    const sSchoolColumn& col = school.Column(pick.column);
    const int row = pick.index - col.view.first;
    if (row < 0 || row >= col.view.visible) { // scroll the column towards it
        UIWnd* arrow = school.FindChild(row < 0 ? col.up : col.down);
        if (BotCanClick(b, arrow)) b.hand.ClickOn(*arrow);
        return;
    }
    if (school.SelectedColumn() != pick.column || school.SelectedRow() != row) {
        int w = 0, h = 0;
        if (!rowButtonSize(w, h)) return;
        b.hand.Click(col.rowX + w / 2, col.firstRowY + kSchoolRowStep * row + h / 2);
        b.hand.Pause(kBotLookSteps);
        return;
    }
    UIWnd* buy = school.FindChild("buy");
    if (!BotCanClick(b, buy)) return;
    b.moneyBeforeBuy = money;
    b.pendingOffer = col.offers[pick.index].edit.name;
    b.hand.ClickOn(*buy);
    b.hand.Pause(kBotLookSteps);
}

// The shop keeps its offers cheapest first and rebuilds itself after each purchase,
// so the cheapest offer is always the first item: select it, buy it, and leave once
// it costs more than the purse holds.
void BotOnShop(sGameBot& b, UIWnd& top) {
    auto* screen = ScreenAs<cShop>(&top, kScreenShop);
    if (!screen || screen->Slide() < 100) return;
    cShop& shop = *screen;
    judgeLastPurchase(b);
    const int32_t money = Progress().money;
    const sConveyor& belt = shop.Conveyor();
    int item = -1;
    for (int i = 0; i < belt.count && item < 0; ++i) {
        const sUpgradeOffer& o = *shop.Offers()[i];
        if (o.cost.price > money) break; // the rest cost more still
        if (!b.refused.count(o.edit.name)) item = i;
    }
    if (item < 0) {
        if (UIWnd* back = shop.FindChild("back"); BotCanClick(b, back)) b.hand.ClickOn(*back);
        return;
    }
    if (item < belt.first || item >= belt.first + kConveyorCells) {
        UIWnd* arrow = shop.FindChild(item < belt.first ? "left_arrow" : "right_arrow");
        if (BotCanClick(b, arrow)) b.hand.ClickOn(*arrow);
        return;
    }
    if (belt.selected != item) {
        int x = 0, y = 0, w = 0, h = 0;
        if (!shop.CellRect(item - belt.first, x, y, w, h)) return;
        b.hand.Click(x + w / 2, y + h / 2);
        b.hand.Pause(kBotLookSteps);
        return;
    }
    UIWnd* buy = shop.FindChild("buy");
    if (!BotCanClick(b, buy)) return;
    b.moneyBeforeBuy = money;
    b.pendingOffer = shop.Offers()[item]->edit.name;
    b.hand.ClickOn(*buy);
    b.hand.Pause(kBotLookSteps);
}
