#pragma once
// A waiting guest's patience and moods, and the thought cloud that shows them.
//
// The patience fraction f = elapsed / total runs from 0 when a wish starts to 1
// when the guest gives up. The cloud's ring fills and turns from green through
// yellow to red; from 85 % on the cloud's background goes and the red ring
// throbs once a second with a warning sound. From 65 % on an unserved guest
// fumes every 4 s while the animation still fits into its patience.
#include <cstdint>

class cHero;
class cCommandTarget;

inline constexpr float kLastWarning = 0.85f; // f from which the ring throbs red
inline constexpr float kAngerFrom = 0.65f;
inline constexpr int kAngerEveryMs = 4000;
inline constexpr float kQuickService = 0.3f; // served below this f: the guest cheers
inline constexpr const char* kJoyStand = "joyStand";
inline constexpr const char* kAngStand = "angStand";

// elapsed / total; a total of 0 or less counts as exhausted (1).
float PatienceFraction(const cHero& guest);

// The ring's colour and size at fraction f; t is the ms since the last
// warning began (used from 85 % on).
uint32_t PatienceRingColor(float f);
float PatienceRingScale(float f, int t);
// The ring's frame (0..19) at fraction f.
int PatienceRingFrame(float f);
// True on the step where the throbbing ring passes a peak (once a second,
// not at its start): the moment for the warning sound.
bool PatienceThrobPeak(int t);

// From 65 % of its patience on, starts the guest's anger animation at most
// once per 4 s window, and only when it ends before the patience does.
void AngerCheck(cHero& guest);

// Where a cloud was drawn: its top-left corner after it was moved into view.
struct sCloudCorner {
    int x = 0, y = 0;
};

// The guest's cloud with (x, y) its top-left corner and c its outline colour. A cloud
// that would reach past the screen's edge is moved inside; the corner it got is returned.
sCloudCorner DrawGuestCloud(cHero& guest, int x, int y, uint32_t c);

// The object of the visit queued right behind the guest's current command, or none. A
// seated guest who first wants the lamp lit or the umbrella opened has that next wish's
// request held back until the first wish ends.
cCommandTarget* NextWish(const cHero& guest);

// Seats that lengthen a guest's patience: the armchairs and the dining table.
bool IsSeat(const cCommandTarget* place);
