// The level's frame: the hotel into the world buffer (background, episode-1 sky,
// every item by depth with its task marks, sparks and the repair cloud, praise),
// the visible part onto the screen, the falling messages, the panel and the fade-in.
#include <algorithm>
#include <span>

#include "game/kit/effects.h"
#include "game/kit/level_scroll.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/level/praise_text.h"
#include "game/level/view_arrows.h"
#include "game/objects/staff_flags.h"
#include "game/tips/tip_window.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "platform/window.h"
#include "ui/menu_resources.h"

namespace {
constexpr int kViewWidth = kLevelViewWidth, kViewHeight = kScreenHeight;
constexpr int kSkyCopies = 11, kCloudCopies = 15;

// Exchange sort by depth key, in place: stable enough for the frame and cheap for
// a list that is almost sorted from the last frame.
void sortByDepth(std::array<cDrawList*, kDrawListCapacity>& list, int count) {
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (list[j]->depthKey < list[i]->depthKey) std::swap(list[i], list[j]);
}

// The wish clouds the guests show now (where they were last drawn, a little grown):
// the repair cloud keeps clear of them.
int shownCloudBoxes(const std::array<cHero, kGuestPlaces>& guests, int arrived,
                    std::array<sRect16, kGuestPlaces>& boxes) {
    constexpr int kPad = 4;
    int count = 0;
    for (int i = 0; i < arrived && i < kGuestPlaces; ++i) {
        const cHero& g = guests[i];
        if (!g.wished || g.isMoving() || g.alpha <= 0 || g.cloudX2 <= g.cloudX1) continue;
        boxes[count++] = {
            static_cast<int16_t>(g.cloudX1 - kPad), static_cast<int16_t>(g.cloudY1 - kPad),
            static_cast<int16_t>(g.cloudX2 + kPad), static_cast<int16_t>(g.cloudY2 + kPad)};
    }
    return count;
}

void drawAt(const cIniSprite& s, int x, int y, int clock) {
    if (!s.sprite) return;
    grDraw(MAT_ALPHA, x, y, s.sprite, static_cast<uint32_t>(clock));
}
} // namespace

void cLevel::DrawSky() {
    if (phase == kPhaseIntro)
        skyClock = 0;
    else if (phase == kPhaseDay)
        skyClock = std::min(4, static_cast<int>(static_cast<float>(dayClock) * 1.7f / 60000.0f));
    if (sky.sprite)
        for (int i = 0; i < kSkyCopies; ++i)
            drawAt(sky, sky.x + i * sky.sprite->width, sky.y, skyClock);
    const int drift = dayClock * 30 / 1000;
    for (int k = 0; k < kCloudCopies; ++k) {
        const int shift = (drift + 250 * k) % 1500 - 300;
        drawAt(clouds2, clouds2.x + shift, clouds2.y, 0);
        drawAt(clouds1, clouds1.x + shift - 500, clouds1.y + 50, 0);
    }
}

void cLevel::DrawWorld() {
    CollectTaskMarks();
    if (news.HasSprite()) {
        receptionLeft.hover = news.hover;
        receptionLeft.pending = static_cast<int16_t>(news.pending - news.plannedCount);
    }
    if (phone.HasSprite()) {
        receptionRight.hover = phone.hover;
        receptionRight.pending = static_cast<int16_t>(phone.pending - phone.plannedCount);
    }
    if (phase == kPhaseIntro && time < 1000)
        grFillRect(0, 0, kViewWidth, kViewHeight,
                   static_cast<uint32_t>(time * 122 / 1000 + 123) << 24);
    DrawIniSprite(background);
    floor.Draw();
    walls.Draw();
    if (episode == 1) DrawSky();

    sortByDepth(drawList, drawCount);
    const uint32_t repairColour = StaffSelection().doorman ? 0xFF00FF00u : 0xFFFFFF00u;
    std::array<sRect16, kGuestPlaces> clouds{};
    const std::span<const sRect16> shownClouds(clouds.data(),
                                               shownCloudBoxes(guests, guestsArrived, clouds));
    for (int i = 0; i < drawCount; ++i) {
        cDrawList* item = drawList[i];
        item->Draw();
        if (item == &heroine || item == &maid || item == &doorman) {
            const cHero* h = static_cast<const cHero*>(item);
            DrawStarSparksNear(static_cast<int>(h->x), static_cast<int>(h->y));
        }
        if (breakCandidate && item == breakCandidate && !breakCandidate->working)
            breakCandidate->DrawRepairCloud(repairSprite, repairColour, shownClouds);
        for (int r = 0; r < roomCount && r < kRoomPlaces; ++r)
            if (item == &rooms[r]) DrawDoorSign(rooms[r]);
        DrawTaskMarks(item);
    }
    if (episode == 1 && dark.sprite)
        for (int i = 0; i < kSkyCopies; ++i)
            drawAt(dark, dark.x + i * dark.sprite->width, dark.y, skyClock);
    for (int i = 0; i < markCount; ++i)
        marks[i]->plannedCount = 0;
    markCount = 0;

    if (phase == kPhaseDay) {
        DrawFlyingPops();
        DrawFloatingNumbers();
        DrawPraise();
    } else if (phase == kPhaseClosing) {
        DrawFloatingNumbers();
    }
}

// The falling messages belong to the screen, not to a place in the hotel: drawn over
// the visible part, they stay centred however far the wide hotel is scrolled.
void cLevel::DrawMessages() const {
    switch (phase) {
    case kPhaseIntro:
        readyText.Draw();
        goText.Draw();
        break;
    case kPhaseDay:
        goalText.Draw();
        break;
    case kPhaseClosing:
        finalText.Draw();
        break;
    default:
        break;
    }
}

// The wide hotel's edge arrows: each while the view can scroll that way, lit while a wish
// waits beyond that edge.
void cLevel::DrawViewArrows() const {
    if (!ViewScrolls()) return;
    const float scroll = LevelScrollX();
    const float last = static_cast<float>(background.sprite->width - kLevelViewWidth);
    if (scroll > 0) DrawViewArrow(-1, WishBeyond(-1), time);
    if (scroll < last) DrawViewArrow(1, WishBeyond(1), time);
}

int cLevel::Draw() {
    if (!world) return 1;
    // Back onto the target the caller set: the screen, or the canvas of a page that
    // keeps the day's picture (the in-level menu fading it out).
    sSprite* target = grGetTarget();
    grSetTarget(world);
    DrawWorld();
    grSetTarget(target);
    const int scroll = static_cast<int>(LevelScrollX());
    grDraw(MAT_COPY, 0, 0, kViewWidth, kViewHeight, world, scroll, 0, kViewWidth, kViewHeight,
           0xFFFFFFFFu, 0);
    DrawMessages();
    DrawViewArrows();
    iface->DrawPanel(guestsShown, score.goal, balance.guestsToday);
    if (phase == kPhaseIntro && time < 2000) {
        const int alpha = time < 1000 ? 255 : 255 - (time - 1000) * 254 / 1000;
        grFillRect(0, 0, kViewWidth, kViewHeight,
                   static_cast<uint32_t>(std::min(alpha, 255)) << 24);
    }
    DrawTip();
    refusal.Draw(uiMenuResources().textFont);
    DrawPause();
    return 1;
}
