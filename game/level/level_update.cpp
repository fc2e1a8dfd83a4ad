// The level's step: effects, the phases of the day, the accounting of service
// outcomes, the mood-bar conversion and the closing that ends the day.
#include <algorithm>

#include "game/actors/hero_prototypes.h"
#include "game/kit/effects.h"
#include "game/kit/level_events.h"
#include "game/kit/level_scroll.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/level/praise_text.h"
#include "game/tips/tip_window.h"
#include "gfx/sprite.h"
#include "sound/music.h"
#include "sound/sound.h"

void StartLevelMusic();
void OnLevelFinished(cLevel& level);

namespace {

constexpr int kScrollEdge = 100;
// The edge strips scroll below the line of the room doors, so that aiming at a door
// near the edge never moves it away, and down to the panel, which never scrolls.
constexpr int kScrollBelowY = 400;

sPostedOutcome takeOutcome(cObject& o) {
    sPostedOutcome out;
    out.popularity = o.outcomePopularity;
    out.money = o.outcomeMoney;
    if (o.outcomeClient) {
        out.hasClient = true;
        out.clientX = static_cast<int>(o.outcomeClient->x);
        out.clientY = static_cast<int>(o.outcomeClient->y);
    }
    out.imageX = o.sprite.x;
    out.imageY = o.sprite.y;
    out.imageW = o.Width();
    out.imageH = o.Height();
    o.outcomePopularity = 0;
    o.outcomeMoney = 0;
    o.outcomeClient = nullptr;
    return out;
}

const char* phaseName(int phase) {
    switch (phase) {
    case kPhaseIntro:
        return "intro";
    case kPhaseDay:
        return "day";
    case kPhaseClosing:
        return "closing";
    default:
        return "finished";
    }
}

} // namespace

void cLevel::SetPhase(int newPhase) {
    if (phase == newPhase) return;
    phase = newPhase;
    LogEvent(steps, "phase %s", phaseName(newPhase));
}

void cLevel::Accounting() {
    std::array<sPostedOutcome, kServiceCapacity> posted{};
    sStepOutcomes out;
    // The reception posts check-in moods; its money comes as collected cash.
    const int32_t cash = reception.outcomeMoney;
    reception.outcomeMoney = 0;
    out.reception = takeOutcome(reception);
    for (int i = 0; i < serviceCount; ++i) {
        posted[i] = takeOutcome(*services[i]);
        if (posted[i].money != 0 || posted[i].popularity != 0)
            LogEvent(steps, "outcome %s money %d mood %.3f", services[i]->name.data(),
                     static_cast<int>(posted[i].money), static_cast<double>(posted[i].popularity));
    }
    out.services = std::span<const sPostedOutcome>(posted.data(), serviceCount);
    std::array<sPostedOutcome, 2> treeOutcomes{};
    int treesShown = 0;
    for (cTree& t : trees) {
        if (!t.HasSprite()) break;
        treeOutcomes[treesShown++] = takeOutcome(t);
    }
    out.trees = std::span<const sPostedOutcome>(treeOutcomes.data(), treesShown);
    out.cash = cash;
    out.cashX = reception.sprite.x + reception.Width() / 2;
    out.cashY = reception.sprite.y;
    if (out.reception.popularity != 0)
        LogEvent(steps, "outcome reception mood %.3f",
                 static_cast<double>(out.reception.popularity));
    if (cash != 0) LogEvent(steps, "cash collected %d", static_cast<int>(cash));
    AccountStep(score, iface->moodBar, &iface->barEnd, out);
    iface->money = score.money;
}

void cLevel::ConversionStep(int ms) {
    const int32_t bonus = ::ConversionStep(score, iface->moodBar, iface->ShownMoney(), ms);
    if (bonus > 0) {
        sndPlay("money", 0);
        AddFloatingNumber(bonus, static_cast<int>(iface->barEnd.x + LevelScrollX()),
                          static_cast<int>(iface->barEnd.y), kFloatingLife, kFloatingRate);
        LogEvent(steps, "mood bonus %d", static_cast<int>(bonus));
    }
    iface->money = score.money;
}

void cLevel::Closing(int ms) {
    const int32_t withCash = score.money + reception.pile.amount;
    if (withCash >= score.goal && !goalText.Started()) goalText.Start(kFallGoal);
    ConversionStep(ms);
    Accounting();
    if (!finalText.Started()) {
        if (goalText.Ended())
            finalText.Start(kFallLevelUp);
        else if (score.money + reception.pile.amount < score.goal)
            finalText.Start(kFallLose);
    }
    if (finalText.Ended() && score.conversion == kConversionDone) {
        score.money += reception.pile.amount;
        iface->money = score.money;
        if (score.money >= score.goal && finalText.voice) sndStop(finalText.voice);
        SetPhase(kPhaseFinished);
        LogEvent(steps, "day over money %d goal %d expert %d result %d",
                 static_cast<int>(score.money), static_cast<int>(score.goal),
                 static_cast<int>(score.expertGoal), Result());
        OnLevelFinished(*this);
    }
}

int cLevel::Update(int ms) {
    ++steps;
    SetEventStep(steps);
    if (paused) return 1; // the quick pause holds everything still
    refusal.Update(ms);
    UpdateStarSparks(ms);
    UpdatePraise(ms);
    // An open tip holds the whole day still until the player has read it.
    if (TipIsOpen()) {
        UpdateTip(ms);
        return 1;
    }
    TutorialHints();
    floor.Update(ms);
    walls.Update(ms);
    CountSuitcases();
    if (episode == 4 && mouseY > kScrollBelowY && !iface->Covers(mouseX, mouseY)) EdgeScroll(ms);

    UIWnd::Update(ms); // the children; the panel ends the walk
    for (cFallingText* t : {&goalText, &readyText, &goText, &finalText})
        t->Update(ms);
    UpdateFloatingNumbers(ms);
    iface->Update(ms);

    switch (phase) {
    case kPhaseIntro:
        IntroStep(ms);
        break;
    case kPhaseDay:
        DayStep(ms);
        break;
    case kPhaseClosing:
        UpdateDrawList(ms);
        Closing(ms);
        break;
    default:
        StaffMovement(ms);
        heroine.Update(ms);
        maid.Update(ms);
        doorman.Update(ms);
        ConversionStep(ms);
        break;
    }
    RunIdleChooser(heroine, {reception.accessX, reception.accessY});
    LinkLamps();
    return 1;
}

// The suitcases waiting at the door: the arrived guests' luggage less what the doorman
// carries.
void cLevel::CountSuitcases() {
    int bags = 0;
    for (int i = 0; i < guestsArrived; ++i)
        bags += guests[i].luggage;
    bags -= (doorman.leftHand.thing ? 1 : 0) + (doorman.rightHand.thing ? 1 : 0);
    suitcase.count = std::max(0, bags);
}

// The wide hotel scrolls while the mouse rests near the left or right edge of the floor,
// faster the nearer it is.
void cLevel::EdgeScroll(int ms) {
    float scroll = LevelScrollX();
    if (mouseX < kScrollEdge) scroll -= static_cast<float>((kScrollEdge - mouseX) * ms * 4 / 1000);
    if (mouseX > kLevelViewWidth - kScrollEdge)
        scroll += static_cast<float>(ms * (mouseX - (kLevelViewWidth - kScrollEdge)) * 4 / 1000);
    const int width = background.sprite ? background.sprite->width : kLevelViewWidth;
    SetLevelScrollX(
        std::clamp(scroll, 0.0f, static_cast<float>(std::max(0, width - kLevelViewWidth))));
}

void cLevel::UpdateDrawList(int ms) {
    for (int i = 0; i < drawCount; ++i)
        drawList[i]->Update(ms);
    VeilUmbrellas(ms);
}

// An umbrella is drawn over whoever stands behind it; its canopy is at head height, so
// it turns see-through while it hides the head of someone walking or waiting there.
void cLevel::VeilUmbrellas(int ms) {
    for (cUmbrella& u : umbrellas) {
        if (!u.HasSprite()) continue;
        bool hides = false;
        auto behind = [&](const cHero& c) {
            const bool shown = c.alpha > 0 && !c.inRoom && c.direction != kDirSeated &&
                               c.direction != kDirSeatedTable;
            if (shown && c.depthKey < u.depthKey && u.HidesHeadOf(c)) hides = true;
        };
        for (const cHero* staff : {&heroine, &maid, &doorman})
            behind(*staff);
        for (int i = 0; i < guestsArrived; ++i)
            behind(guests[i]);
        u.Veil(hides, ms);
    }
}

// "Get ready", then "go", then the day begins.
void cLevel::IntroStep(int ms) {
    StaffMovement(ms);
    UpdateDrawList(ms);
    if (dayClock == 0 && !readyText.Started()) readyText.Start(kFallGetReady);
    if (readyText.Ended() && !goText.Started()) goText.Start(kFallGo);
    dayClock += ms;
    if (readyText.Ended() && goText.Ended()) {
        dayClock = 0;
        SetPhase(kPhaseDay);
    }
}

void cLevel::DayStep(int ms) {
    if (!MusicIsPlaying()) StartLevelMusic();
    dayClock += ms;
    // The next guest comes only while a room is free for him.
    if (freeRooms - (reception.arrivingGuest ? 1 : 0) - (reception.deskGuest ? 1 : 0) > 0)
        visitTimer += ms;
    UpdateDrawList(ms);
    Accounting();
    Breakdowns(ms);
    StaffMovement(ms);
    GuestSpacing();
    ScheduleGuests(ms);
    UpdateFlyingPops(ms);
    if (score.money >= score.goal && !goalText.Started()) goalText.Start(kFallGoal);
}

// The two lamps are lit together: both count the larger use, and once lit neither waits
// for the heroine.
void cLevel::LinkLamps() {
    if (!lamps[0].HasSprite()) return;
    const int32_t lit = std::max(lamps[0].useCount, lamps[1].useCount);
    lamps[0].useCount = lamps[1].useCount = lit;
    if (lit == 1) lamps[0].pending = lamps[1].pending = 0;
}

int cLevel::KeyUp(uint32_t code, int32_t p) {
    if (iface) iface->KeyUp(code, p);
    return UIBaseMenu::KeyUp(code, p);
}

// The shell has put the character into the typed history before routing it here.
int cLevel::Char(uint32_t, int32_t) {
    int32_t cash = reception.pile.amount;
    if (ApplyTypedWords({score, phase, finalText, cash})) {
        if (cash != reception.pile.amount) AddMoney(reception.pile, cash - reception.pile.amount);
        iface->money = score.money;
        LogEvent(steps, "typed word: phase %s money %d", phaseName(phase),
                 static_cast<int>(score.money));
    }
    return 1;
}

int cLevel::Command(UIWnd*) {
    return 0;
}
