// Drawing the episode map: the world map view, the route and the plane, the frame
// that opens around the episode picture, the panels, the buttons and the calendar.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/map/map.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "platform/window.h"
#include "ui/layout.h"
#include "ui/screens.h"

namespace {

constexpr int32_t kFadeMs = 1000;
constexpr int kPlaneHalfW = 32, kPlaneHalfH = 16;
constexpr int kCalendarSumsY = 397; // the week's sum; the episode's and the goal below
// The left column between the outer frame and the episode picture's frame (the frames
// overlap its edges), and the dark wood of the board behind its panels.
constexpr int kColumnLeft = 14, kColumnTop = 14, kColumnRight = 292, kColumnBottom = 622;
constexpr uint32_t kColumnBoardColor = 0xFF4E2E16u;

void fillBlack(int alpha) {
    grFillRect(0, 0, kScreenWidth, kScreenHeight,
               static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24);
}

int widthOf(const sSprite* s) {
    return s ? s->width : 0;
}
int heightOf(const sSprite* s) {
    return s ? s->height : 0;
}

// Normal < active < press; the ignore state counts as the least.
int furtherState(const UIWnd* a, const UIWnd* b) {
    return std::max(a ? a->state : 0, b ? b->state : 0);
}

bool activeOrPressed(const UIWnd* w) {
    return w && (w->state == kStateActive || w->state == kStatePress);
}

// The caption's characters as 8-bit text for the scaled text call.
std::string narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text)
        out += static_cast<char>(c <= 0xFF ? c : '?');
    return out;
}

} // namespace

int32_t cMap::ViewOffset() const {
    const int32_t mapWidth = worldMap ? worldMap->width : kScreenWidth;
    return std::min(std::max(route.planeX - kScreenWidth / 2, 0), mapWidth - kScreenWidth);
}

int cMap::Draw() {
    if (mode != kMapOpening && time < kFadeMs) {
        // The previous picture darkens; nothing of the map shows yet.
        fillBlack(time * 255 / kFadeMs);
        return 1;
    }
    const int32_t view = ViewOffset();
    const bool flying = mode == kMapFlying || mode == kMapFlightPaused;
    if (!DrawBackdrop(view, !flying)) {
        if (flying) DrawRoute(view);
        DrawFrameAndPanels();
    }
    if (mode == kMapIdle) DrawButtons();

    if (UIWnd* closing = ClosingUpgradeScreen()) {
        closing->Draw();
        return 1;
    }
    if (frame.opening == 100) {
        UIBaseMenu::Draw();
        DrawCalendar();
    }
    if (time < 2 * kFadeMs) fillBlack(255 - (time - kFadeMs) * 254 / kFadeMs);
    return 1;
}

void cMap::DrawFrameAndPanels() const {
    const int f = frame.opening;
    DrawColumnBoard(f);
    DrawFramePieces(110 - f / 10, false);
    DrawFramePieces(f, true);
    DrawPanels();
}

// The cached picture can stand for the world map only where the map alone decides
// every pixel of the screen: opaque, without holes, and as large as the screen.
bool cMap::BackdropCacheable() const {
    return worldMap && !worldMap->alpha && !worldMap->hasColorKeyHoles() &&
           worldMap->width >= kScreenWidth && worldMap->height >= kScreenHeight;
}

// The world map at the view with the frame's darkening over it and, when framed, the
// frame and the panels. The picture is kept in a screen-sized canvas and copied from
// there while what it shows stays. True when the frame and the panels were drawn.
bool cMap::DrawBackdrop(int32_t view, bool framed) {
    const int f = frame.opening;
    if (BackdropCacheable() && !backdrop)
        backdrop.Reset(grCreateSprite(kScreenWidth, kScreenHeight, nullptr));
    if (!BackdropCacheable() || !backdrop || !(backdrop->pixels || backdrop->surface)) {
        if (worldMap) grDraw(0, 0, kScreenWidth, kScreenHeight, worldMap, view, 0, 0);
        if (f > 0) fillBlack(f);
        return false;
    }
    const sBackdropKey key{view, f, AnchorX(), anchorY, framed};
    if (key != backdropKey) {
        sSprite* screen = grGetTarget();
        grSetTarget(backdrop);
        grDraw(0, 0, kScreenWidth, kScreenHeight, worldMap, view, 0, 0);
        if (f > 0) fillBlack(f);
        if (framed) DrawFrameAndPanels();
        grSetTarget(screen);
        backdropKey = key;
    }
    grDraw(0, 0, backdrop, 0);
    return framed;
}

void cMap::DrawRoute(int32_t view) const {
    const int zoom = 100 - frame.opening;
    const int ax = AnchorX(), ay = anchorY;
    auto dot = [&](sSprite* s, float wx, float wy) {
        if (!s) return;
        const int px = static_cast<int>(wx) - view - s->width / 2;
        const int py = static_cast<int>(wy) - s->height / 2;
        DrawSpriteZoomed(ax, ay, px, py, zoom, s->width, s->height, s, -1);
    };
    for (const sRouteMark& m : route.marks) {
        sSprite* s = m.kind == kMarkLegStart ? passedPoint.get()
                     : m.kind == kMarkPassed ? passedWay.get()
                                             : way.get();
        dot(s, m.x, m.y);
    }
    for (std::size_t i = 0; i < route.dots.size(); ++i) {
        const sRouteDot& d = route.dots[i];
        const bool endPoint = i == 0 || i + 1 == route.dots.size();
        sSprite* s = endPoint                ? passedPoint.get()
                     : route.progress >= d.t ? passedWay.get()
                                             : way.get();
        dot(s, d.x, d.y);
    }
    // The heading counts counter-clockwise; the turned draw turns clockwise on the
    // screen (y grows downwards), so it gets the angle negated.
    DrawSpriteRotated(plane, route.planeX - view - kPlaneHalfW, route.planeY - kPlaneHalfH,
                      -route.heading - 360.0f);
}

// One layer of the frame, zoomed out of the anchor: the outer layer spans the screen
// (x -2..1026, y 0..776), the inner one the episode picture (x 287..1005, y 20..623).
void cMap::DrawFramePieces(int zoom, bool inner) const {
    sSprite* lu = frame.cornerTop;
    sSprite* lb = frame.cornerBottom;
    sSprite* l = frame.side;
    sSprite* t = frame.top;
    sSprite* b = frame.bottom;
    const int left = inner ? 287 : -2, right = inner ? 1005 : 1026;
    const int top = inner ? 20 : 0, bottom = inner ? 623 : 776;
    const int ax = AnchorX(), ay = anchorY;
    auto piece = [&](sSprite* s, int px, int py, int w, int h) {
        if (s) DrawSpriteZoomed(ax, ay, px, py, zoom, w, h, s, -1);
    };
    if (inner && frame.picture)
        piece(frame.picture, 294, 27, frame.picture->width, frame.picture->height);
    const int sideH = bottom - top - heightOf(lb) - heightOf(lu);
    piece(lu, left, top, widthOf(lu), heightOf(lu));
    piece(lb, left, bottom - heightOf(lb), widthOf(lb), heightOf(lb));
    piece(lu, right - widthOf(lu), top, -widthOf(lu), heightOf(lu));
    piece(lb, right - widthOf(lu), bottom - heightOf(lb), -widthOf(lb), heightOf(lb));
    piece(l, left, top + heightOf(lu), widthOf(l), sideH);
    piece(l, right - widthOf(l), top + heightOf(lu), -widthOf(l), sideH);
    piece(t, left + widthOf(lu), top, right - left - 2 * widthOf(lu), heightOf(t));
    piece(b, left + widthOf(lb), bottom - heightOf(b), right - left - 2 * widthOf(lb), heightOf(b));
}

// The board the left column's panels hang on, growing with them out of the anchor.
// The world map behind would show between the panels, a hotel of it peeking out there.
void cMap::DrawColumnBoard(int zoom) const {
    const int w = (kColumnRight - kColumnLeft) * zoom / 100;
    const int h = (kColumnBottom - kColumnTop) * zoom / 100;
    if (w <= 0 || h <= 0) return;
    const int ax = AnchorX(), ay = anchorY;
    const int left = ax + (kColumnLeft - ax) * zoom / 100;
    const int top = ay + (kColumnTop - ay) * zoom / 100;
    grFillRect(left, top, left + w, top + h, kColumnBoardColor);
}

void cMap::DrawPanels() const {
    const int f = frame.opening;
    const int ax = AnchorX(), ay = anchorY;
    for (const cHeldIniSprite* panel : {&logo, &calendar, &balance}) {
        sSprite* s = panel->d.sprite;
        if (s) DrawSpriteZoomed(ax, ay, panel->d.x, panel->d.y, f, s->width, s->height, s, -1);
    }
}

void cMap::DrawButtons() const {
    DrawButtonSkin(FindChild("play"), 1.0f, -1);
    DrawButtonSkin(FindChild("back"), 1.0f, -1);
    DrawShopSchoolPair("shop_but", "button_shop", 90, -41, shopCaption);
    DrawShopSchoolPair("school_but", "button_school", 53, -25, schoolCaption);
}

void cMap::DrawShopSchoolPair(const char* text, const char* picture, int handDx, int handDy,
                              const std::u16string& kept) const {
    UIWnd* button = FindChild(text);
    UIWnd* image = FindChild(picture);
    const int style = furtherState(button, image);
    if (button) {
        DrawButtonSkin(button, captionScale, style);
        if (image && activeOrPressed(button) && image->stateSprites[button->state])
            grDraw(image->x, image->y, image->stateSprites[button->state],
                   static_cast<uint32_t>(time));
        if (button->font && !kept.empty()) {
            const int cx = button->x + button->xs / 2;
            const int cy = button->y + button->ys / 2 + (button->state == kStatePress ? 2 : 0);
            grTextScaled(MAT_ALPHA, button->font, cx, cy, captionScale, captionScale,
                         narrow(kept).c_str(), 0xFFFFFFFFu, style, 0, 0);
        }
    }
    if (!image) return;
    const bool hover = activeOrPressed(button) || activeOrPressed(image);
    const cIniSprite& hand = hover ? handHover.d : handIdle.d;
    const float bob = 10.0f * std::sin(static_cast<float>(time) * 6.28f / 700.0f);
    DrawIniSpriteFlipped(hand, 255, time, image->x + handDx,
                         image->y + handDy + static_cast<int>(bob), 0);
}

void cMap::DrawCalendar() const {
    if (!calendarFont) return;
    const cProgress& p = Progress();
    const sCalendar c = MakeCalendar(dayScores, p.level);
    auto text = [&](int tx, int ty, int32_t value) {
        grText(calendarFont, tx, ty, std::to_string(value).c_str(), 0, 0, 0);
    };
    // The next day to play is marked behind its number.
    const int nextRow = p.level - CalendarWeekStart(p.level);
    if (dateSprite && nextRow >= 0 && nextRow < kCalendarRows)
        grDraw(112 - dateSprite->width / 2, 263 + 24 * nextRow - dateSprite->height / 2, dateSprite,
               0);
    for (int k = 0; k < kCalendarRows; ++k) {
        text(112, 263 + 24 * k, k + 1);
        if (c.rows[static_cast<std::size_t>(k)] != 0)
            text(212, 263 + 24 * k, c.rows[static_cast<std::size_t>(k)]);
    }
    // The sums under the double rule, the last well inside the page's border.
    text(212, kCalendarSumsY, c.weekSum);
    text(212, kCalendarSumsY + 24, c.totalSum);
    text(212, kCalendarSumsY + 48, p.EpizodeGoal);
}
