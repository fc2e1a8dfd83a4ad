#pragma once
// The bot's skill (`--bot-skill N`, 0 to 100): how a person of that skill plays a
// working day, as numbers for the day bot (game/level/bot.h). 100, the default, is
// the brisk player the bot always was: a decision every 6 steps (0.15 s), up to six
// of the heroine's orders queued ahead, never a wish overlooked, the oldest wish
// served first.
//
// Below 100, per point of skill missing (s = 100 - N):
// - reaction: each decision waits 6 + 1.2 s steps (N = 60: 1.35 s, N = 30: 2.25 s,
//   N = 0: 3.15 s), drawn up to a third longer or shorter; a look that finds
//   nothing to do is followed by the next look after the same time, so new work is
//   noticed late as well;
// - planning ahead: new wishes are taken only while the heroine holds fewer than
//   6 - s / 20 orders (N = 60: 4, N = 30: 3, N = 0: 1);
// - attention: at each look, each waiting wish and the guest at the desk is
//   overlooked with a chance of s / 3 percent (N = 60: 13 %, N = 30: 23 %);
// - order: with a chance of s / 2 percent a look takes any of the wishes it saw
//   instead of the oldest (N = 60: 20 %, N = 30: 35 %).
// The chances are drawn from the bot's own generator, seeded from the game's seed,
// so a run with `--seed` plays the same every time and the game's own random draws
// are the same as in a run without a skill.
#include <cstdint>

#include "game/level/bot.h"

inline constexpr int kBotFullSkill = 100;

sBotPace BotPaceForSkill(int skill);
