#include "game/level/score.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/kit/effects.h"
#include "game/level/praise_text.h"
#include "sound/sound.h"

namespace {
constexpr int kPopRiseAboveFeet = 115;
constexpr int kNumberRiseAboveFeet = 150;
constexpr int kPraiseDx = 25, kPraiseRise = 200;
constexpr float kDrainPerMs = 0.5f / 2000.0f; // a full bar drains in 4 s
constexpr float kMarkStep = 0.1f;
constexpr int kMarks = 10;
constexpr double kMostBonusPerMark = std::numeric_limits<int32_t>::max() / (kMarks + 1);
} // namespace

int GoalResult(int32_t money, int32_t goal, int32_t expertGoal) {
    if (money >= expertGoal) return kResultExpert;
    if (money >= goal) return kResultGoal;
    return kResultLost;
}

const char* PraiseKey(int streak) {
    if (streak >= 10) return "#GAME_INCREDIBLE";
    switch (streak) {
    case 4:
        return "#GAME_GOOD";
    case 6:
        return "#GAME_EXCELLENT";
    case 8:
        return "#GAME_IMPRESSIVE";
    default:
        return nullptr;
    }
}

int StreakStep(sDayScore& score, bool moodRose, bool moneyRose) {
    if (moodRose) {
        ++score.streak;
        return score.streak != score.lastPraised ? score.streak : 0;
    }
    if (moneyRose) score.streak = 0;
    return 0;
}

int32_t ConversionStep(sDayScore& score, float& bar, int64_t shownMoney, int ms) {
    if (score.conversion == kConversionStart) {
        if (bar == 0) {
            score.conversion = kConversionDone;
            return 0;
        }
        score.conversion = kConversionDraining;
    }
    if (score.conversion == kConversionDraining) {
        const float c = static_cast<float>(ms) * kDrainPerMs;
        bar = std::max(0.0f, bar - c);
        int32_t paid = 0;
        for (int i = 0; i < kMarks; ++i) {
            const float above = bar - kMarkStep * static_cast<float>(i);
            if (above > 0 && above < c) {
                // At most a tenth of the 32-bit range a mark, so ten of them cannot wrap.
                const double bonus = std::clamp(static_cast<double>(score.barPriceFraction) *
                                                    static_cast<double>(score.goal),
                                                1.0, kMostBonusPerMark);
                paid += static_cast<int32_t>(bonus);
            }
        }
        score.money = static_cast<int32_t>(
            std::min<int64_t>(int64_t{score.money} + paid, std::numeric_limits<int32_t>::max()));
        if (bar <= 0) score.conversion = kConversionWaiting;
        return paid;
    }
    // Whole numbers: a float counter cannot step by one above 2^24, so a comparison
    // of floats could wait for ever.
    if (score.conversion == kConversionWaiting && shownMoney >= score.money)
        score.conversion = kConversionDone;
    return 0;
}

bool AccountStep(sDayScore& score, float& moodBar, const sPointF* barEnd,
                 const sStepOutcomes& out) {
    const int32_t money0 = score.money;
    const float bar0 = moodBar;
    int praiseX = 0, praiseY = 0;
    const auto pop = [&](float change, int x, int y) {
        SpawnFlyingPop(barEnd, change > 0 ? 1 : 0, x, y);
        moodBar += change;
    };
    if (out.reception.popularity != 0) {
        const sPostedOutcome& r = out.reception;
        pop(r.popularity, r.clientX, r.clientY - kPopRiseAboveFeet);
        praiseX = r.clientX + kPraiseDx;
        praiseY = r.clientY - kPraiseRise;
    }
    for (const sPostedOutcome& o : out.services) {
        if (o.money != 0) {
            score.money += o.money;
            if (o.hasClient)
                AddFloatingNumber(o.money, o.clientX, o.clientY - kNumberRiseAboveFeet,
                                  kFloatingLife, kFloatingRate);
            else
                AddFloatingNumber(o.money, o.imageX + o.imageW / 2, o.imageY, kFloatingLife,
                                  kFloatingRate);
        }
        if (o.popularity != 0) {
            if (o.hasClient) {
                pop(o.popularity, o.clientX, o.clientY - kPopRiseAboveFeet);
                praiseX = o.clientX + kPraiseDx;
                praiseY = o.clientY - kPraiseRise;
            } else {
                pop(o.popularity, o.imageX + o.imageW, o.imageY + o.imageH);
            }
        }
    }
    for (const sPostedOutcome& t : out.trees)
        if (t.popularity != 0) pop(t.popularity, t.imageX + 20, t.imageY + 150);

    const int praise = StreakStep(score, bar0<moodBar, score.money> money0);
    if (praise > 3) {
        score.lastPraised = praise;
        if (const char* key = PraiseKey(praise)) SpawnPraise(key, praiseX, praiseY);
    }

    if (out.cash != 0) {
        score.money += out.cash;
        AddFloatingNumber(out.cash, out.cashX, out.cashY, kFloatingLife, kFloatingRate);
    }
    moodBar = std::clamp(moodBar, 0.0f, 1.0f);
    if (moodBar == 1.0f) score.barFull = 1;
    if (score.money != money0) sndPlay("money", 0);
    return score.money != money0;
}
