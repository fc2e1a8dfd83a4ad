#pragma once
// What the whole-game bot remembers between steps, shared by its screen handlers.
#include <cstdint>
#include <set>
#include <string>

#include "app/autoplay/bot_hand.h"
#include "app/autoplay/game_bot.h"
#include "game/level/bot.h"

class UIWnd;

inline constexpr int kBotLookSteps = 20; // half a second: a person sees what changed
inline constexpr const char* kBotPlayerName = "Bot";

struct sGameBot {
    GameBotOptions options;
    cBotHand hand;
    cBot dayBot;

    // The screen on top, and how long it has been there.
    const UIWnd* screen = nullptr;
    int32_t screenTime = 0;
    uint64_t screenSteps = 0;
    // The control the bot waits to stand still before it clicks.
    const UIWnd* watched = nullptr;
    int watchedX = 0, watchedY = 0, stillSteps = 0;

    int days = 0;     // working days finished in this run
    int lostDays = 0; // of those, days below their goal
    int gamesFinished = 0;
    bool newGameWanted = false; // the player is to be made afresh on the player page
    // The map stop (episode * 1000 + level) at which the shop and the school were
    // last visited: each is visited once between two days.
    int shopVisit = -1, schoolVisit = -1;
    std::set<std::string> refused; // offers whose purchase changed nothing
    int32_t moneyBeforeBuy = -1;
    std::string pendingOffer;

    uint64_t nextProbe = 0;
    int exitCode = 0;
};

sGameBot& GameBot();

// True once the control is shown, takes input, lies on the screen and has stood
// still for a moment (buttons slide and grow in on many screens).
bool BotCanClick(sGameBot& b, const UIWnd* control);

// The screen handlers (game_bot.cpp picks one by the top screen's identifier); each but
// the working day's acts only while the hand is free.
void BotOnFirstMenu(sGameBot& b, UIWnd& top);
void BotOnPlayerPage(sGameBot& b, UIWnd& top);
void BotOnMainMenu(sGameBot& b, UIWnd& top);
void BotOnComic(sGameBot& b, UIWnd& top);
void BotOnMap(sGameBot& b, UIWnd& top);
void BotOnLoading(sGameBot& b, UIWnd& top);
void BotOnLevel(sGameBot& b, UIWnd& top);
void BotOnLevelEnd(sGameBot& b, UIWnd& top);
void BotOnDialog(sGameBot& b, UIWnd& top);
void BotOnSchool(sGameBot& b, UIWnd& top);
void BotOnShop(sGameBot& b, UIWnd& top);
void BotOnFarewell(sGameBot& b, UIWnd& top);
void BotOnOtherPage(sGameBot& b, UIWnd& top);
