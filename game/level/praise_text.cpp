#include "game/level/praise_text.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "game/kit/level_scroll.h"
#include "game/level/text_narrow.h"
#include "gfx/font.h"
#include "platform/window.h"

namespace {
constexpr int kShakeEvery = 75;
constexpr int kShakesBeforeStill = 7;
constexpr int kStillFor = 225;
constexpr int kFadeFor = 500;
constexpr int kShakeRange = 8;
constexpr int kGlyphOverhang = 10; // glyph pictures reach past their advance widths

struct PraiseState {
    std::array<cPraiseText, kPraiseCount> texts{};
    sFont* plain = nullptr;
    sFont* glow = nullptr;
};

PraiseState& state() {
    static PraiseState state;
    return state;
}

// The widest and tallest the text draws in either font.
void textSize(const PraiseState& s, const char* text, int& w, int& h) {
    w = h = 0;
    for (const sFont* f : {s.plain, s.glow}) {
        if (!f) continue;
        w = std::max(w, grTextWidth(f, text));
        h = std::max(h, grTextHeight(f));
    }
}

// A centre for the text, as near the asked one as keeps the whole word, shaking
// included, inside the visible part of the hotel.
int clampCentre(int centre, int low, int high, int size) {
    const int half = PraiseSpan(size) / 2;
    return std::max(low + half, std::min(centre, high - half));
}

uint32_t white(int alpha) {
    if (alpha >= 256) return 0xFFFFFFFFu;
    return (static_cast<uint32_t>(std::max(alpha, 0)) << 24) | 0x00FFFFFFu;
}
} // namespace

std::array<cPraiseText, kPraiseCount>& PraiseTexts() {
    return state().texts;
}

void LoadPraiseFonts() {
    PraiseState& s = state();
    sFont* glow = grLoadFont("data/_font_exellent.tga", "data/_font_exellent.tga");
    sFont* plain = grLoadFont("data/font_exellent.tga");
    grRelease(s.glow);
    grRelease(s.plain);
    s.glow = glow;
    s.plain = plain;
}

void ResetPraise() {
    PraiseState& s = state();
    s.texts.fill(cPraiseText{});
    grRelease(s.glow);
    grRelease(s.plain);
    s.glow = s.plain = nullptr;
}

int PraiseSpan(int wordWidth) {
    return wordWidth + kShakeRange + 2 * kGlyphOverhang;
}

void SpawnPraise(const char* key, int x, int y) {
    PraiseState& s = state();
    auto free = std::find_if(s.texts.begin(), s.texts.end(),
                             [](const cPraiseText& p) { return p.state == kPraiseFree; });
    if (free == s.texts.end()) return;
    *free = cPraiseText{};
    TranslateNarrow(key, free->text.data(), free->text.size());
    free->state = kPraiseShaking;
    int w = 0, h = 0;
    textSize(s, free->text.data(), w, h);
    const int left = static_cast<int>(LevelScrollX());
    x = clampCentre(x, left, left + kScreenWidth, w);
    y = clampCentre(y, 0, kScreenHeight, h);
    free->homeX = free->x = x;
    free->homeY = free->y = y;
    free->plain = s.plain;
    free->glow = s.glow;
}

void UpdatePraise(int ms) {
    for (cPraiseText& p : state().texts) {
        if (p.state == kPraiseFree) continue;
        p.time += ms;
        switch (p.state) {
        case kPraiseShaking:
            if (p.shakes > kShakesBeforeStill) {
                p.state = kPraiseStill;
                p.x = p.homeX;
                p.y = p.homeY;
            } else if (p.time >= p.lastShake + kShakeEvery) {
                ++p.shakes;
                p.lastShake = p.time;
                p.x = p.homeX + appRand() * kShakeRange / 32767 - kShakeRange / 2;
                p.y = p.homeY + appRand() * kShakeRange / 32767 - kShakeRange / 2;
            }
            break;
        case kPraiseStill:
            if (p.time >= p.lastShake + kStillFor) {
                p.state = kPraiseFading;
                p.time = 0;
            }
            break;
        case kPraiseFading:
            if (p.time >= kFadeFor) p.state = kPraiseFree;
            break;
        default:
            break;
        }
    }
}

void DrawPraise() {
    for (const cPraiseText& p : state().texts) {
        if (p.state == kPraiseFree) continue;
        const int alpha = p.state == kPraiseFading ? 255 - p.time * 254 / kFadeFor : 255;
        grTextScaled(MAT_FADE, p.plain, p.x, p.y, 1, 1, p.text.data(), white(alpha), 0, 0, 0);
        if (p.state == kPraiseShaking) {
            const int glow =
                static_cast<int>(std::cos(static_cast<float>(p.time) / 50.0f) * 70 + 71);
            grTextScaled(MAT_FADE, p.glow, p.x, p.y, 1, 1, p.text.data(), white(glow), 0, 0, 0);
        }
    }
}
