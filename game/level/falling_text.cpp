/*
 * Lays out, animates and draws a big falling message. Start translates the kind's key into text,
 * loads the big font, plays the kind's sound and places every letter at a random height above the
 * screen. Update drops the letters under gravity until they bounce to rest on their ground line,
 * wait, and fade away. Draw renders only the falling and resting letters, with alpha falling as
 * speed grows. The text stays running from Start until no letter is falling or resting, and then
 * Update marks it ended.
 */
#include "game/level/falling_text.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "game/kit/sound_at.h"
#include "game/level/text_narrow.h"
#include "gfx/font.h"
#include "platform/window.h"
#include "sound/music.h"
#include "sound/sound.h"

namespace {
constexpr float kStartSpeed = 800;
constexpr int kLetterGap = 2;
constexpr int kCentreX = 511;
constexpr int kSideMargin = 8;
constexpr int kRestMs = 600;
constexpr int kSettleDistance = 5;
constexpr float kSettleSpeed = 30;

// Opaque white from 256 up; below that, the alpha is clamped at 0 and placed in the top byte over
// full RGB.
uint32_t white(int alpha) {
    if (alpha >= 256) return 0xFFFFFFFFu;
    return (static_cast<uint32_t>(alpha < 0 ? 0 : alpha) << 24) | 0x00FFFFFFu;
}

void playKindSound(int kind, CSound*& voice) {
    switch (kind) {
    case kFallGetReady:
        PlaySoundAt("get_ready", 512);
        break;
    case kFallGoal:
        PlaySoundAt("goal", 512);
        break;
    case kFallLevelUp:
        StopMusic();
        // The level keeps this voice to stop it early; the one of an earlier day is
        // freed here, so a long game does not collect one voice per won day.
        sndFree(voice);
        voice = sndInstance("levelup", 0);
        if (voice) sndStart(voice, voice->Has(sndflag::kLoop) ? 1 : 0);
        break;
    case kFallLose:
        StopMusic();
        PlaySoundAt("leveldefeat", 512);
        break;
    default:
        break;
    }
}
} // namespace

const char* FallingTextKey(int kind) {
    switch (kind) {
    case kFallGetReady:
        return "#GAME_GET_READY";
    case kFallGo:
        return "#GAME_GO";
    case kFallGoal:
        return "#GAME_GOAL_COMPLETE";
    case kFallLevelUp:
        return "#GAME_LEVEL_UP";
    case kFallLose:
        return "#GAME_YOU_LOSE";
    default:
        return nullptr;
    }
}

cFallingText::~cFallingText() {
    grRelease(font);
    sndFree(voice);
}

int FallingTextWidth(const sFont* font, const char* text) {
    int width = 0;
    int count = 0;
    for (const char* c = text; *c; ++c, ++count) {
        const char one[2] = {*c, 0};
        width += grTextWidth(font, one);
    }
    // Gaps count only between letters: three letters 10 px wide give 30 + 2 × 2 = 34, and an empty
    // text gives 0.
    return count > 0 ? width + kLetterGap * (count - 1) : 0;
}

int FallingTextRoom() {
    return kScreenWidth - 2 * kSideMargin;
}

void cFallingText::Start(int kind) {
    text.fill('\0');
    letters.fill(sFallingLetter{});
    sFont* big = grLoadFont("data/bigfont.jpg", "data/_bigfont.tga");
    grRelease(font);
    font = big;
    state = kTextNotStarted;
    const char* key = FallingTextKey(kind);
    // count is the translated length. An unknown kind gives count 0, but Start still marks the
    // text running, so the next Update ends it at once.
    count = key ? static_cast<int32_t>(TranslateNarrow(key, text.data(), text.size())) : 0;
    playKindSound(kind, voice);
    int widths = 0;
    for (int i = 0; i < count; ++i) {
        sFallingLetter& l = letters[i];
        l.character = static_cast<uint8_t>(text[i]);
        const char one[2] = {text[i], 0};
        l.width = grTextWidth(font, one);
        l.height = grTextHeight(font);
        l.speed = kStartSpeed;
        // Integer arithmetic places letter i between -50 and -50 - 20·i, so later letters tend to
        // start higher and land later; letter 5 with a draw near half starts near -100.
        l.y = static_cast<float>(-50 - i * 20 * (appRand() % 32767) / 32767);
        widths += l.width;
    }
    // Centred on the screen; a message too wide for that starts at the left margin
    // and keeps its end on the screen as far as it can.
    const int half = (widths + kLetterGap * count - 4) / 2;
    const int right = kScreenWidth - kSideMargin - FallingTextWidth(font, text.data());
    // The centred start is used unless the text would pass the right margin, in which case `right`
    // is used. The left margin always wins, so text wider than FallingTextRoom starts at 8.
    const int left = std::max(kSideMargin, std::min(kCentreX - half, right));
    float x = static_cast<float>(left);
    for (int i = 0; i < count; ++i) {
        letters[i].x = x;
        // Truncated to whole pixels at each letter, so every letter sits on an integer column.
        x = static_cast<float>(
            static_cast<int>(x + static_cast<float>(letters[i].width + kLetterGap)));
        letters[i].state = kLetterFalling;
    }
    state = kTextRunning;
}

void UpdateFallingLetter(sFallingLetter& l, int ms) {
    l.time += ms;
    const float ground = static_cast<float>(l.ground);
    if (l.state == kLetterFalling) {
        l.speed += l.gravity * static_cast<float>(ms) / 100.0f;
        const float dy = static_cast<float>(ms) * l.speed / 1000.0f;
        l.y += dy;
        // Passing the ground undoes the move and reverses the speed scaled by bounce: 400 px/s
        // down becomes 120 px/s up.
        if (l.y > ground) {
            l.y -= dy;
            l.speed = -l.speed * l.bounce;
        }
        // Landing needs the letter both within 5 px of the ground and slower than 30 px/s; a fast
        // letter near the ground bounces on.
        if (std::fabs(l.y - ground) <= kSettleDistance && std::fabs(l.speed) <= kSettleSpeed) {
            l.state = kLetterLanded;
            l.time = 0;
            l.speed = 0;
        }
    } else if (l.state == kLetterLanded && l.time >= kRestMs) {
        // A landed letter keeps its place and gains 98 speed per update whatever ms is; Draw fades
        // it by that speed, and it is gone once speed passes 30 × 255 = 7650.
        l.speed += l.gravity;
        const float fade = l.speed / 30.0f;
        if (255.0f - fade < 0 || fade > 255.0f || l.y < -50 || l.y > 650) l.state = kLetterGone;
    }
}

void cFallingText::Update(int ms) {
    if (state != kTextRunning) return;
    bool moving = false;
    for (int i = 0; i < count; ++i) {
        UpdateFallingLetter(letters[i], ms);
        // Idle and gone letters don't keep the text running; only falling or resting ones do.
        moving |= letters[i].state == kLetterFalling || letters[i].state == kLetterLanded;
    }
    if (!moving) state = kTextEnded;
}

void cFallingText::Draw() const {
    if (state != kTextRunning || !font) return;
    for (int i = 0; i < count; ++i) {
        const sFallingLetter& l = letters[i];
        if (l.state != kLetterFalling && l.state != kLetterLanded) continue;
        const char one[2] = {static_cast<char>(l.character), 0};
        // A resting letter (speed 0) is opaque, and one falling at 800 px/s gets 255 - 26.7 ≈ 228.
        // Upward speed after a bounce gives more than 255, which white() caps.
        const int alpha = static_cast<int>(255.0f - l.speed / 30.0f);
        grTextScaled(MAT_FADE, font, static_cast<int>(l.x), static_cast<int>(l.y), 1, 1, one,
                     white(alpha < 0 ? 0 : alpha), 1, -1, 0);
    }
}
