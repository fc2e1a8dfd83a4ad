/*
 * Each test word acts on the caller's day through the references that sDayControls holds, so the
 * const parameter still changes the score, phase and text in place.
 */
#include "game/level/typed_words.h"

#include "base/typed.h"
#include "game/level/falling_text.h"
#include "game/level/score.h"

bool ApplyTypedWords(const sDayControls& day) {
    bool any = false;
    if (appTyped("qxdaydone")) {
        day.finalText.state = kTextEnded;
        day.phase = kPhaseClosing;
        day.score.conversion = kConversionDone;
        any = true;
    }
    if (appTyped("qxcash")) {
        day.score.money += 50;
        any = true;
    }
    if (appTyped("qxlosing")) {
        day.phase = kPhaseClosing;
        day.score.conversion = kConversionDone;
        any = true;
    }
    const bool half = appTyped("qxhalf") != 0;
    if (half) {
        day.phase = kPhaseClosing;
        // Money lands halfway between the two goals: goal 1000 and expert goal 3000 give 2000.
        day.score.money = day.score.goal + (day.score.expertGoal - day.score.goal) / 2;
        day.deskCash = 0;
        day.score.conversion = kConversionDone;
        any = true;
    }
    // When the half word matches, the bonus word is not acted on in the same call.
    if (!half && appTyped("qxbonus")) {
        day.score.money += 10000;
        any = true;
    }
    return any;
}
