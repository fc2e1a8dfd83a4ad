#pragma once
// Why an order was refused, said in a few words beside the cursor: the refusal sound
// alone does not tell a new player whether the click missed, the staff member was
// not called, or the hotel simply has no clean room.
//
// The level shows one note at a time (a new refusal replaces the old one); it rises a
// little and fades out. The texts come from the translation table.
#include <cstdint>
#include <string>

struct sFont;

enum eRefusal {
    kRefuseNoCleanRoom,    // a desk guest, but every free room is dirty
    kRefuseHandsFull,      // both of the heroine's (or the doorman's) hands are planned
    kRefuseCallMaid,       // the maid's work while she is not selected
    kRefuseCallDoorman,    // the doorman's work while he is not selected
    kRefuseAlreadyOrdered, // the same order is already queued
    kRefuseBroken,         // the object is broken and waits for the doorman
    kRefuseNoCoffee,       // the coffee machine has no cup ready
    kRefuseNotWanted,      // nobody wishes for what the object gives
    kRefuseFetchFirst,     // a guest clicked before the heroine has what it wants
    kRefuseKeyFirst,       // the desk guest clicked before a key is on its way
    kRefuseGiveKeyFirst,   // the heroine holds a key: it goes to the desk guest first
    kRefuseDoormanJob,     // the heroine clicked the statue or the shop window
    kRefuseTipWaits,       // an open tip: the click was neither on its target nor its card
    kRefusalCount
};

inline constexpr int kRefusalShowMs = 1800; // how long a note stays
inline constexpr int kRefusalFadeMs = 500;  // its last part fades out
inline constexpr int kRefusalRise = 18;     // pixels it rises over its life

// The translation key of a reason ("#REFUSE_..."), and its short name for the event log.
const char* RefusalKey(eRefusal why);
const char* RefusalName(eRefusal why);
// The translated text, narrowed to the fonts' 8-bit characters.
std::string RefusalText(eRefusal why);
// The card's width for a text in the font, and the most it may take: the card goes
// beside the cursor, so it must fit in the half of the screen on one side of it.
int RefusalCardWidth(const sFont* font, const std::string& text);
int RefusalCardRoom();

struct sRefusalNote {
    std::string text; // empty: nothing to show
    int x = 0, y = 0; // screen point it was given (the click)
    int32_t age = 0;  // milliseconds shown so far

    void Show(eRefusal why, int screenX, int screenY);
    void Update(int ms);
    bool Visible() const { return !text.empty(); }
    // Draws the note in a small card above and right of its point, kept on the screen.
    void Draw(sFont* font) const;
};
