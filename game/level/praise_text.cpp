#include "game/level/praise_text.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "game/level/text_narrow.h"
#include "gfx/font.h"

namespace {
constexpr int kShakeEvery = 75;
constexpr int kShakesBeforeStill = 7;
constexpr int kStillFor = 225;
constexpr int kFadeFor = 500;
constexpr int kShakeRange = 8;

struct PraiseState {
    std::array<cPraiseText, kPraiseCount> texts{};
    sFont* plain = nullptr;
    sFont* glow = nullptr;
};

PraiseState& state() {
    static PraiseState state;
    return state;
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

void SpawnPraise(const char* key, int x, int y) {
    PraiseState& s = state();
    auto free = std::find_if(s.texts.begin(), s.texts.end(),
                             [](const cPraiseText& p) { return p.state == kPraiseFree; });
    if (free == s.texts.end()) return;
    *free = cPraiseText{};
    TranslateNarrow(key, free->text.data(), free->text.size());
    free->state = kPraiseShaking;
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
