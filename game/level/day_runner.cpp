/*
 * Plays one bot-driven day without the game's shell. The constructor sets up a throwaway player
 * record, loads prototypes and menu resources, and installs its own root window holding a new
 * level. When no draw target exists, it also creates a screen sprite of its own. The destructor
 * puts the previous root and target back. Each Frame asks the bot for one action, delivers it as a
 * mouse move with an optional left press and release, runs up to stepsPerDraw logic steps and then
 * draws once, so the click rectangles are fresh for the bot's next decision. PlayBotDay repeats
 * frames until Done.
 */
#include "game/level/day_runner.h"

#include "base/key_codes.h"
#include "base/random.h"
#include "game/actors/hero_prototypes.h"
#include "game/kit/cursor.h"
#include "game/level/bot.h"
#include "game/level/level.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "gfx/sprite.h"
#include "platform/window.h"
#include "ui/menu_resources.h"
#include "ui/screens.h"
#include "ui/wnd.h"

namespace {
// Each logic step advances the window tree by this many milliseconds, so the default stepLimit of
// 48000 steps is 48000 × 25 ms = 20 minutes of game time.
constexpr int kStepMs = 25;
} // namespace

cBotDay::cBotDay(const sBotDayOptions& o)
    : options_(o), bot_(std::make_unique<cBot>(o.pace, o.seed)) {
    ResetProgress();
    SetProgressText(Progress().player, "");
    SetNewEpisodeRecord(o.episode);
    Progress().level = o.day;
    Progress().score = o.score;
    SetProgressText(Progress().tips, "0");
    if (!o.extraObjects.empty()) {
        const std::string owned = std::string(Progress().objects.data()) + ";" + o.extraObjects;
        SetProgressText(Progress().objects, owned);
    }
    if (!PrototypesLoaded()) LoadCharacterPrototypes([](float) {});
    uiLoadMenuResources();
    ownCursor_ = GetCursor() == nullptr;
    if (ownCursor_) CreateCursor();
    // Seeds the game's own draws; with the bot's separate sequence seeded from the same value, a
    // whole day repeats exactly for a given seed.
    appSrand(o.seed);

    // Without a display the level draws into a screen of its own.
    previousTarget_ = grGetTarget();
    if (!previousTarget_) {
        screen_ = grCreateSprite(kScreenWidth, kScreenHeight, "");
        grSetTarget(screen_);
    }
    previousRoot_ = uiRootWindow();
    root_ = std::make_unique<UIWnd>();
    uiSetRootWindow(root_.get());
    level_ = new cLevel();
    // level_ is never deleted here; it goes away only with root_, so the pointer must not be used
    // after the destructor resets root_.
    root_->AddChild(level_);
    // At least one step per frame: with 0, steps_ would never grow and the loop in PlayBotDay
    // could never reach stepLimit.
    if (options_.stepsPerDraw < 1) options_.stepsPerDraw = 1;
}

cBotDay::~cBotDay() {
    {
        UIDispatchScope dispatch;
        // The window tree is torn down inside a dispatch scope, before the previous root window
        // and draw target are restored.
        root_.reset();
    }
    uiSetRootWindow(previousRoot_);
    grSetTarget(previousTarget_);
    grRelease(screen_);
    if (ownCursor_) DestroyCursor();
    ResetProgress();
}

void cBotDay::Frame() {
    int x = 0, y = 0;
    const int action = options_.idle ? kBotNothing : bot_->Next(*level_, x, y);
    if (action != kBotNothing) {
        UIDispatchScope dispatch;
        const int32_t p = packPoint(x, y);
        root_->MouseMove(0, p);
        CursorSetPosition(x, y);
        if (action == kBotClick) {
            root_->KeyDown(kVkMouseLeft, p);
            root_->KeyUp(kVkMouseLeft, p);
        }
    }
    for (int i = 0; i < options_.stepsPerDraw && !Done(); ++i)
        Step();
    Draw();
}

void cBotDay::Step() {
    UIDispatchScope dispatch;
    root_->Update(kStepMs);
    CursorPulseStep(GetCursor());
    ++steps_;
}

void cBotDay::Draw() {
    root_->Draw();
}

bool cBotDay::Done() const {
    return level_->Finished() || steps_ >= options_.stepLimit;
}

sBotDayResult cBotDay::Result() const {
    sBotDayResult r;
    r.finished = level_->Finished();
    r.money = level_->score.money;
    r.goal = level_->score.goal;
    r.expert = level_->score.expertGoal;
    // An unfinished day keeps -1, the same value as the result's default.
    r.result = r.finished ? level_->Result() : -1;
    r.steps = steps_;
    r.clicks = bot_->clicks;
    return r;
}

sBotDayResult PlayBotDay(const sBotDayOptions& options) {
    cBotDay day(options);
    while (!day.Done())
        day.Frame();
    return day.Result();
}
