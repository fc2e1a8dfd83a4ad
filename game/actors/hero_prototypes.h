#pragma once
// The twelve character prototypes, loaded once at start-up and kept until
// shutdown; the level copies its characters from them (CopyLook).
#include <functional>
#include <string_view>

class cHero;

inline constexpr int kPrototypeCount = 12;
inline constexpr int kGuestKindCount = 9;

// The prototype names: heroine, doorman, maid, then the nine guest kinds.
inline constexpr std::string_view kHeroineName = "mirra1";
inline constexpr std::string_view kDoormanName = "doorman";
inline constexpr std::string_view kMaidName = "Maid";
extern const std::string_view kGuestKinds[kGuestKindCount];

// Called after each load step with the fraction done (0..1).
using PrototypeProgress = std::function<void(float fraction)>;

// Loads every prototype with its extra animations, reporting progress after
// each step; the last report is 1. A second call reloads them.
void LoadCharacterPrototypes(const PrototypeProgress& progress);

// The prototype of that name (compared without regard to case), or null.
const cHero* FindPrototype(std::string_view name);
// By index in load order: 0 heroine, 1 doorman, 2 maid, 3.. the guest kinds.
const cHero& PrototypeAt(int index);
bool PrototypesLoaded();

// Male guest kinds greet with the male greeting.
bool IsMaleGuestKind(std::string_view name);

// Drops every prototype (shutdown and tests).
void ReleaseCharacterPrototypes();
