// The level's life: the constructor builds the day from the player's progress and the
// episode's files (the steps live in level_setup.cpp); the destructor gives back what
// the day took from the shared registries.
#include <cstdio>
#include <memory>

#include "base/random.h"
#include "game/actors/actor_context.h"
#include "game/actors/walk_grid.h"
#include "game/kit/effects.h"
#include "game/kit/level_events.h"
#include "game/kit/level_scroll.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/level/praise_text.h"
#include "game/objects/staff_flags.h"
#include "game/progress/progress.h"
#include "game/tips/tip_window.h"
#include "gfx/display.h"
#include "gfx/sprite.h"
#include "sound/music.h"
#include "ui/navigation.h"

namespace {

constexpr int kGridMaxY = 77;
constexpr float kWideHotelScroll = 392;

} // namespace

void StartLevelMusic() {
    char track[40];
    std::snprintf(track, sizeof track, "data/SOUNDS/music%d.ogg", appRand() % 4 + 1);
    PlayMusic(track, false);
}

cLevel::cLevel() {
    const cProgress& progress = Progress();
    episode = progress.epizode;
    levelNumber = progress.level;
    // Step 1: the defaults the balance rule replaces live in sDayBalance.
    LoadStarSparks();
    LoadPraiseFonts();
    LoadTips();
    SetLevelScrollX(0);
    if (episode == 1) {
        LoadIniSprite(sky, "ep1_sky");
        LoadIniSprite(clouds1, "ep1_clouds_1");
        LoadIniSprite(clouds2, "ep1_clouds_2");
        LoadIniSprite(dark, "ep1_dark");
    } else if (episode == 4) {
        SetLevelScrollX(kWideHotelScroll);
    }
    SetIdentifier(kScreenLevel);
    LoadFlyingPops();
    LoadFloatingNumbers();
    StaffSelection() = {};
    LoadIniSprite(checkmark, "task_checkmark");
    repairSprite = grLoadSprite("data/CHARACTERS/Task/repair.tga");
    SetWalkGridExtent(episode == 4 ? 142 : 103, kGridMaxY);
    ActorContext().episode = episode;
    ActorContext().heroine = &heroine;

    SetUpCharacters();
    LoadObjects();
    LoadBackground();
    LoadRooms();
    LoadDecorations();
    RegisterLists();
    PlaceAtDesk();
    ApplyBalance();

    iface = Add(std::make_unique<cInterface>(score.goal, score.expertGoal));
    StartLevelMusic();
    world = grCreateSprite(kWorldWidth, kWorldHeight, nullptr);
    grMarkRedrawnEachFrame(world); // DrawWorld starts every frame with the background
    LogEvent(0, "level episode %d day %d guests %d goal %d expert %d", episode, levelNumber,
             static_cast<int>(balance.guestsToday), static_cast<int>(score.goal),
             static_cast<int>(score.expertGoal));
}

cLevel::~cLevel() {
    grRelease(world);
    grRelease(repairSprite);
    for (cIniSprite* d : {&sky, &clouds1, &clouds2, &dark, &checkmark, &background})
        grRelease(d->sprite);
    if (ActorContext().heroine == &heroine) ResetActorContext();
    ReleaseTips();
}
