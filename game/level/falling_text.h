#pragma once
// A big message whose letters fall from above the screen, bounce on the middle
// line, rest 0.6 s and fade out: the level's get-ready, go, goal-complete,
// level-up and you-lose texts.
#include <array>
#include <cstdint>

struct sFont;
class CSound;

inline constexpr int kFallingTextChars = 128;

// Kinds, each with its text and sound.
inline constexpr int kFallGetReady = 1;
inline constexpr int kFallGo = 2;
inline constexpr int kFallGoal = 3;
inline constexpr int kFallLevelUp = 4;
inline constexpr int kFallLose = 5;

// States of a text.
inline constexpr int kTextNotStarted = 0;
inline constexpr int kTextRunning = 1;
inline constexpr int kTextEnded = 2;

// States of a letter.
inline constexpr int kLetterIdle = 0;
inline constexpr int kLetterFalling = 1;
inline constexpr int kLetterLanded = 2;
inline constexpr int kLetterGone = 3;

struct sFallingLetter {
    int32_t time = 0;
    uint8_t character = 0;
    int32_t width = 0, height = 0;
    int32_t state = kLetterIdle;
    float x = 0, y = 0; // screen pixels
    int32_t ground = 384;
    float gravity = 98.0f;
    float speed = 0;
    float bounce = 0.3f;
};

class cFallingText {
public:
    cFallingText() = default;
    ~cFallingText();
    cFallingText(const cFallingText&) = delete;
    cFallingText& operator=(const cFallingText&) = delete;

    // Lays the kind's message out centred on the screen (x 511) and inside it, plays
    // its sound and sets every letter falling. The level draws it over the visible
    // part of the hotel, so it stays centred however the wide hotel is scrolled.
    void Start(int kind);
    void Update(int ms);
    void Draw() const;

    bool Started() const { return state != kTextNotStarted; }
    bool Ended() const { return state == kTextEnded; }

    int32_t state = kTextNotStarted;
    std::array<char, kFallingTextChars> text{};
    sFont* font = nullptr;
    int32_t count = 0;
    std::array<sFallingLetter, kFallingTextChars> letters{};
    CSound* voice = nullptr; // the level-up voice, while kind 4 plays it
};

// One step of one letter (exposed for tests).
void UpdateFallingLetter(sFallingLetter& letter, int ms);
// The message key of a kind (null for an unknown kind).
const char* FallingTextKey(int kind);
// How wide a message's letters lie side by side in the font, and the width they have
// on the screen (wider ones start at the left margin and run off the right).
int FallingTextWidth(const sFont* font, const char* text);
int FallingTextRoom();
