#include "game/tips/tip_window.h"

#include <algorithm>
#include <string>

#include "files/ini.h"
#include "game/kit/sound_at.h"
#include "game/progress/progress.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "platform/window.h"

namespace {

cTipWindow g_tip;

constexpr const char* kPieceKeys[kTipPieceCount] = {
    "LeftUp", "LeftDown", "RightUp",       "RightDown", "SideRight", "SideLeft",
    "SideUp", "SideDown", "CheckBoxEmpty", "CheckBox",  "Arrow"};
constexpr int kDarkAlpha = 175;
constexpr int kCheckX = 25;       // check box, from the frame's left edge
constexpr int kCheckClickUp = 55; // its click area starts this far above the bottom
constexpr int kTextIndent = 20;   // line 0 sits this far into the frame ...
constexpr int kTextDown = 30;     // ... and this far down, before the draw offset
constexpr int kTextDrawX = 60;    // lines are drawn this much right of their place
constexpr int kTextDrawY = 30;    // ... and this much lower
constexpr int kFrameExtraWidth = 130;
constexpr int kFrameExtraHeight = 110;

int widthOf(const sSprite* s) {
    return s ? s->width : 0;
}
int heightOf(const sSprite* s) {
    return s ? s->height : 0;
}
sSprite* piece(TipPiece p) {
    return g_tip.pieces[static_cast<std::size_t>(p)];
}

// Writes character n, first filling a short string with "1" up to it, so a profile
// with a short or missing string still remembers the tip as shown.
void setTipChar(int n, char c) {
    auto& t = Progress().tips;
    std::size_t len = std::find(t.begin(), t.end(), '\0') - t.begin();
    while (len <= static_cast<std::size_t>(n))
        t[len++] = '1';
    if (len < t.size()) t[len] = '\0';
    t[static_cast<std::size_t>(n)] = c;
}

bool validNumber(int n) {
    return n >= 0 && static_cast<std::size_t>(n) < kTipsChars - 1;
}

void drawWhole(sSprite* s, int x, int y) {
    if (s) grDraw(x, y, s, 0);
}

// Stretched to w x h (a piece of a side).
void drawStretched(sSprite* s, int x, int y, int w, int h) {
    if (s && w > 0 && h > 0) grDraw(x, y, w, h, s, 0, 0, s->width, s->height, 0);
}

void drawShade() {
    const int hx1 = g_tip.hole[0], hy1 = g_tip.hole[1], hx2 = g_tip.hole[2], hy2 = g_tip.hole[3];
    constexpr int kRight = kScreenWidth, kBottom = kScreenHeight;
    // Above the hole (left of it, over it, right of it), beside it, below it.
    grFillRect(0, 0, hx1, hy1, kTipShade);
    grFillRect(hx1, 0, hx2, hy1, kTipShade);
    grFillRect(hx2, 0, kRight, hy1, kTipShade);
    grFillRect(0, hy1, hx1, hy2, kTipShade);
    grFillRect(hx2, hy1, kRight, hy2, kTipShade);
    grFillRect(0, hy2, hx1, kBottom, kTipShade);
    grFillRect(hx1, hy2, hx2, kBottom, kTipShade);
    grFillRect(hx2, hy2, kRight, kBottom, kTipShade);
    if (sSprite* d = g_tip.dark)
        grDraw(MAT_FADE, hx1, hy1, d->width, d->height, d, 0, 0, d->width, d->height,
               static_cast<uint32_t>(kDarkAlpha) << 24 | 0xFFFFFFu, 0);
}

void drawFrame() {
    const int X = g_tip.frame[0], Y = g_tip.frame[1], Wd = g_tip.frame[2], Ht = g_tip.frame[3];
    sSprite *lu = piece(kTipLeftUp), *ld = piece(kTipLeftDown), *ru = piece(kTipRightUp),
            *rd = piece(kTipRightDown);
    drawWhole(lu, X, Y);
    drawWhole(ld, X + 2, Y + Ht - heightOf(ld));
    drawWhole(ru, X + Wd - widthOf(ru), Y);
    drawWhole(rd, X + Wd - widthOf(rd) + 3, Y + Ht - heightOf(rd));
    // The sides: the right one lies 84 pixels into the right upper corner piece, whose
    // width also holds the inside next to it.
    sSprite *sl = piece(kTipSideLeft), *sr = piece(kTipSideRight), *su = piece(kTipSideUp),
            *sd = piece(kTipSideDown);
    drawStretched(sl, X + 3, Y + heightOf(lu), widthOf(sl), Ht - heightOf(ld) - heightOf(lu));
    drawStretched(sr, X + Wd - widthOf(ru) + 84, Y + heightOf(ru), widthOf(sr),
                  Ht - heightOf(rd) - heightOf(ru));
    drawStretched(su, X + widthOf(lu), Y, Wd - widthOf(ru) - widthOf(lu), heightOf(su));
    drawStretched(sd, X + widthOf(ld) + 2, Y + Ht - heightOf(sd),
                  Wd - widthOf(rd) - widthOf(ld) + 1, heightOf(sd));
    grFillRect(X + widthOf(lu) - 1, Y + heightOf(lu) - 8, X + Wd - widthOf(ru) + 84,
               Y + Ht - heightOf(rd) + 2, 0xFFFFFFFFu);
    drawWhole(g_tip.mirra, X, Y);
}

// The arrow points at the target from its side; it is drawn facing left unmirrored.
void drawArrow(int x, int y, bool mirrored) {
    sSprite* a = piece(kTipArrow);
    if (!a) return;
    const uint32_t t = static_cast<uint32_t>(g_tip.clock);
    if (mirrored)
        grDraw(x - a->width, y, -a->width, a->height, a, 0, 0, a->width, a->height, t);
    else
        grDraw(x, y, a->width, a->height, a, 0, 0, a->width, a->height, t);
}

// After a click that missed, a blinking frame round the target shows where to click.
void drawNudge() {
    constexpr int kBlinkMs = 150, kThick = 3, kOut = 4;
    constexpr uint32_t kNudgeColor = 0xFFFFE040u;
    if (g_tip.nudge <= 0 || (g_tip.nudge / kBlinkMs) % 2 == 1) return;
    const int x1 = g_tip.x1 - kOut, y1 = g_tip.y1 - kOut, x2 = g_tip.x2 + kOut,
              y2 = g_tip.y2 + kOut;
    grFillRect(x1, y1, x2, y1 + kThick, kNudgeColor);
    grFillRect(x1, y2 - kThick, x2, y2, kNudgeColor);
    grFillRect(x1, y1, x1 + kThick, y2, kNudgeColor);
    grFillRect(x2 - kThick, y1, x2, y2, kNudgeColor);
}

void drawCheckBox() {
    const int X = g_tip.frame[0], Y = g_tip.frame[1], Ht = g_tip.frame[3];
    if (g_tip.tipsOn)
        drawWhole(piece(kTipCheckBox), X + kCheckX, Y + Ht - 62);
    else
        drawWhole(piece(kTipCheckBoxEmpty), X + kCheckX, Y + Ht - 50);
    const std::string label = uiNarrow(iniTranslate(kTranslationFile, "#TIPS_DO_NOT_SHOW_TIPS"));
    grText(g_tip.font, X + 80, Y + Ht - 30, label.c_str(), 0, -1, 0);
}

} // namespace

void LoadTips() {
    for (int i = 0; i < kTipPieceCount; ++i) {
        if (g_tip.pieces[i]) continue;
        const std::string file = iniGetString(kTipsIni, "frame", kPieceKeys[i]);
        g_tip.pieces[i] = grLoadSprite(file.c_str());
    }
    if (sSprite* arrow = g_tip.pieces[kTipArrow]) {
        const int frames = iniGetInt(kTipsIni, "frame", "lenght");
        const int period = iniGetInt(kTipsIni, "frame", "time");
        if (frames > 1 && period > 0) grSetAnim(arrow, period, frames);
    }
    if (!g_tip.mirra) g_tip.mirra = grLoadSprite("data/tips/mirra.tga");
    if (!g_tip.dark) g_tip.dark = grLoadSprite("data/tips/dark.tga");
    if (!g_tip.font) g_tip.font = grLoadFont("data/textfont.jpg");
    g_tip.clock = 0;
    g_tip.open = 0;
    g_tip.tipsOn = TipFlag(0) == '1';
}

namespace {

// The arrow goes on the asked side unless it would leave the screen there while the
// other side has room: a thing at the screen's edge still gets an arrow the player sees.
int arrowSide(int x1, int x2, int side) {
    const int w = widthOf(piece(kTipArrow));
    if (side == -1 && x1 - w < 0 && x2 + w <= kScreenWidth) return 1;
    if (side != -1 && x2 + w > kScreenWidth && x1 - w >= 0) return -1;
    return side;
}

} // namespace

void ShowTip(int n, int x1, int y1, int x2, int y2, int side) {
    if (!validNumber(n) || TipFlag(0) == '0' || TipFlag(n) == '0') return;
    setTipChar(n, '0');
    g_tip.number = n;
    g_tip.nudge = 0;
    g_tip.x1 = static_cast<int16_t>(x1);
    g_tip.y1 = static_cast<int16_t>(y1);
    g_tip.x2 = static_cast<int16_t>(x2);
    g_tip.y2 = static_cast<int16_t>(y2);
    g_tip.side = arrowSide(x1, x2, side);

    const std::string section = std::to_string(n);
    g_tip.frame[0] = iniGetInt(kTipsIni, section.c_str(), "x");
    g_tip.frame[1] = iniGetInt(kTipsIni, section.c_str(), "y");

    // The dark picture is centred on the target; its hole reaches 220 pixels on.
    const int dw = widthOf(g_tip.dark), dh = heightOf(g_tip.dark);
    g_tip.hole[0] = x1 + (x2 - dw - x1) / 2;
    g_tip.hole[1] = y1 + (y2 - dh - y1) / 2;
    g_tip.hole[2] = g_tip.hole[0] + kTipHoleSize;
    g_tip.hole[3] = g_tip.hole[1] + kTipHoleSize;

    const std::string key = iniGetString(kTipsIni, section.c_str(), "text");
    const std::string text = uiNarrow(iniTranslate(kTranslationFile, key.c_str()));
    UIPlacedLine first;
    first.x = static_cast<int16_t>(g_tip.frame[0] + kTextIndent);
    first.y = static_cast<int16_t>(g_tip.frame[1] + kTextDown);
    first.xalign = -1;
    first.yalign = 0;
    g_tip.lines.clear();
    uiAppendBlock(g_tip.lines, text, first, kTipLineStep);

    int widest = 0;
    for (const UIPlacedLine& l : g_tip.lines)
        widest = std::max(widest, grTextWidth(g_tip.font, l.text.c_str()));
    g_tip.frame[2] = widest + kFrameExtraWidth;
    g_tip.frame[3] = std::max(
        static_cast<int>(g_tip.lines.size()) * kTipLineStep + kFrameExtraHeight, kTipMinHeight);
    g_tip.open = 1;
}

void UpdateTip(int ms) {
    g_tip.clock += ms;
    g_tip.nudge = std::max(0, g_tip.nudge - ms);
}

void DrawTip() {
    if (!g_tip.open) return;
    drawShade();
    drawNudge();
    drawFrame();
    const int arrowY = g_tip.y1 + (g_tip.y2 - g_tip.y1) / 2 - 20;
    if (g_tip.side == -1)
        drawArrow(g_tip.x1, arrowY, true);
    else
        drawArrow(g_tip.x2, arrowY, false);
    if (g_tip.number == 19 || g_tip.number == 20) drawArrow(600, 500, true);
    drawCheckBox();
    for (const UIPlacedLine& l : g_tip.lines)
        grText(g_tip.font, l.x + kTextDrawX, l.y + kTextDrawY, l.text.c_str(), 0, l.xalign,
               l.yalign);
}

// The tip holds the day until it is answered, so every click tells: the target, or the
// lit square round it (a click just beside a small thing), does what it points at; the
// card puts the tip away; a click in the dark makes the target flash.
eTipClick TipClickAt(int y, int x) {
    if (!g_tip.open) return kTipClickActs;
    const int X = g_tip.frame[0], Y = g_tip.frame[1], Wd = g_tip.frame[2], Ht = g_tip.frame[3];
    sSprite* box = piece(kTipCheckBox);
    const int boxX = X + kCheckX, boxY = Y + Ht - kCheckClickUp;
    if (x > boxX && x < boxX + widthOf(box) && y > boxY && y < boxY + heightOf(box)) {
        PlaySoundAt("game_menu_click", boxX);
        g_tip.tipsOn = !g_tip.tipsOn;
        setTipChar(0, g_tip.tipsOn ? '1' : '0');
        return kTipClickSwitch;
    }
    const auto inside = [&](int x1, int y1, int x2, int y2) {
        return x > x1 && x < x2 && y > y1 && y < y2;
    };
    if (inside(g_tip.x1, g_tip.y1, g_tip.x2, g_tip.y2)) {
        g_tip.open = 0;
        return kTipClickActs;
    }
    if (inside(X, Y, X + Wd, Y + Ht)) {
        PlaySoundAt("game_menu_click", x);
        g_tip.open = 0;
        return kTipClickClosed;
    }
    if (inside(g_tip.hole[0], g_tip.hole[1], g_tip.hole[2], g_tip.hole[3])) {
        g_tip.open = 0;
        return kTipClickActs;
    }
    g_tip.nudge = kTipNudgeMs;
    return kTipClickMissed;
}

bool TipClick(int y, int x) {
    return TipClickAt(y, x) == kTipClickActs;
}

char TipFlag(int n) {
    const auto& t = Progress().tips;
    const std::size_t len = std::find(t.begin(), t.end(), '\0') - t.begin();
    return n >= 0 && static_cast<std::size_t>(n) < len ? t[static_cast<std::size_t>(n)] : '1';
}

bool TipIsOpen() {
    return g_tip.open != 0;
}

const cTipWindow& TipWindow() {
    return g_tip;
}

void ReleaseTips() {
    for (sSprite*& s : g_tip.pieces)
        grRelease(s);
    grRelease(g_tip.mirra);
    grRelease(g_tip.dark);
    grRelease(g_tip.font);
    g_tip = cTipWindow{};
}
