// Guest rooms: the door, the light, the signs and the cleaning.
#include "game/objects/room.h"

#include <algorithm>

#include "base/text.h"
#include "files/ini.h"
#include "files/log.h"
#include "game/actors/actor_context.h"
#include "game/actors/hero.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/guest_service.h"
#include "game/objects/object_colors.h"
#include "game/objects/object_sounds.h"
#include "game/objects/staff_flags.h"
#include "game/progress/progress.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace {

// Both the cleaning cloud and the guest cloud place the task marks this many pixels right of and
// below the cloud's corner.
constexpr int kMarkerOffset = 35;

// Where the cleaning cloud of a vacated room sits, from the door's corner;
// a few rooms of the second and fourth hotel need it moved to stay on the wall.
struct sCleanCloudSpot {
    int episode;
    const char* room;
    int dx;
    int dy;
};
// The fallback when no entry of kCleanSpots matches. Its episode and room fields are never
// compared.
constexpr sCleanCloudSpot kDefaultCleanSpot{0, "", 20, 50};
// Entries are matched on the episode and, ignoring case, on the room name. The loop keeps
// scanning, so a later matching entry would win.
constexpr sCleanCloudSpot kCleanSpots[] = {
    {2, "room_2", 10, 50},
    {2, "room_4", 15, 50},
    {4, "room_1", 10, 80},
    {4, "room_6", 7, 80},
};

// In-room wishes the maid serves, with her animation and its sound.
struct sMaidService {
    const char* thing; // the wished object's in-hand type
    // The command phase that MaidStep jumps to for this wish. It must stay above 6 so that Use
    // routes it to MaidStep.
    uint32_t phase;
    const char* anim;
    const char* sound;
};
// Order matters: the first entry doubles as the plain cleaning of a vacated room.
constexpr sMaidService kMaidServices[] = {
    {"vacuum_cleaner", 11, "CleanRoom", "cleaning"},
    {"dry_clean", 12, "cloth", "action_suit"},
    {"pillow", 13, "pillow", "action_pillow"},
};
// Set once the animation has started. The next call at this phase ends the job.
constexpr uint32_t kRoomDonePhase = 20;

// Compares pointers, so the hero counts only when it has planned to carry this very thing, not
// another one of the same type.
bool plannedHandsHold(const cHero* hero, const sInHandThing* thing) {
    return hero && thing && (hero->plannedLeft.thing == thing || hero->plannedRight.thing == thing);
}

} // namespace

// Releases the three extra sprites this class loads in Load.
cRoom::~cRoom() {
    for (cIniSprite* d : {&light, &dnd, &cleanIcon})
        ReleaseIniSprite(*d);
}

// A guest who rents the room but has gone out gives false.
bool cRoom::OccupantInside() const {
    return occupant && occupant->inRoom;
}

// Clamped to at least 1, so the last door frame is never below 0. For example, a time of 600 gives
// a door clock range of 0..599, and a time of 0 gives 0..0.
int cRoom::DoorCycle() const {
    return std::max<int>(1, sprite.time);
}

int cRoom::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    if (!Owned(objectName, true)) return -1;
    if (cObject::Load(episodeNumber, objectName, blocksGrid, by) != 0) return -1;
    if (!HasSprite()) {
        // Guests could check in to a room nobody can reach: the day would never end.
        errPrint("level: %s of episode %d has no picture (key \"sprite\"); the room is left out\n",
                 objectName, episodeNumber);
        name[0] = '\0';
        return -1;
    }
    LoadKeyedSprite(light, "light", false);
    LoadKeyedSprite(dnd, "dnd", false);
    // ObjectPoint combines the sign's ini position with the door sprite's position.
    dnd.x = ObjectPoint(dnd.x, sprite.x);
    dnd.y = ObjectPoint(dnd.y, sprite.y);
    ReloadIniSprite(cleanIcon, "wishes_task_clean", kSpritesIni);
    // task_x and task_y are placed against the sprite in the same way. Draw hands them to
    // DrawGuestCloud as the cloud's position.
    taskX = ObjectPoint(iniGetInt(fileName.data(), Section(), "task_x"), sprite.x);
    taskY = ObjectPoint(iniGetInt(fileName.data(), Section(), "task_y"), sprite.y);
    return 0;
}

// The door clock runs down to 0 (open) while doorOpen is set and up to the last frame (closed)
// otherwise. For example, with a last frame of 599, ms of 16 and a shut door, the first opening
// step takes the clock to 583 with no sound. The next step sees 583 < 599 and 583 + 16 >= 599, so
// the sound plays. Closing from 0 works the same way: 0, then 16, then the sound.
void cRoom::Update(int ms) {
    UpdateAppear(ms);
    UpdatePulse();
    int& c = sprite.clock;
    const int last = DoorCycle() - 1;
    // The door sounds start on the step after the door starts to move.
    if (doorOpen) {
        if (c < last && c + ms >= last) ObjectSoundAt("door_open", sprite.x);
        // The light's clock runs forward while the door opens and back to 0 while it closes, so
        // its animation plays in reverse on closing.
        light.clock += ms;
        c = std::max(0, c - ms);
    } else {
        if (c > 0 && c - ms <= 0) ObjectSoundAt("door_close", sprite.x);
        c = std::min(last, c + ms);
        light.clock = std::max(0, light.clock - ms);
    }
}

// Changes only the clock. GuestStep polls the returned value to wait for the door.
bool cRoom::MoveDoor(int ms) {
    int& c = sprite.clock;
    const int last = DoorCycle() - 1;
    if (doorOpen) {
        c = std::max(0, c - ms);
        return c == 0;
    }
    c = std::min(last, c + ms);
    return c == last;
}

// Phase 0 flips the door and the guest's inside flag. Phases 1 and 5 wait for the door, 2 starts
// the fade, 3 waits for it, and 4 decides whether the door shuts. Phase 6 ends the command.
void cRoom::GuestStep(cHero& guest, sCommand& command, int ms) {
    switch (command.phase) {
    case 0:
        guest.direction = guest.present ? kDirUp : kDirStand;
        doorOpen = !doorOpen;
        guest.inRoom = !guest.inRoom;
        guest.place = guest.inRoom ? this : nullptr;
        // doorOpen was just toggled, so this tests for the renter entering while the door was
        // already opening. The door is kept open and the wait is skipped.
        if (&guest == occupant && guest.inRoom && !doorOpen) {
            doorOpen = 1;
            command.phase = 2;
        } else {
            command.phase = 1;
        }
        return;
    case 1:
    case 5:
        if (MoveDoor(ms)) command.phase = command.phase == 1 ? 2 : 6;
        return;
    case 2:
        guest.present = !guest.present;
        command.phase = 3;
        return;
    case 3:
        // Waits for the alpha to equal exactly 255 or exactly 0.
        if (guest.alpha == (guest.present ? 255.0f : 0.0f)) command.phase = 4;
        return;
    case 4:
        // The door is left open only when the room is dirty, the door is open and no one rents the
        // room: a vacated room waits open for the maid.
        if (clean || !doorOpen || occupant) doorOpen = !doorOpen;
        command.phase = 5;
        return;
    case 6:
        guest.PopCommand();
        guest.direction = kDirStand;
        guest.RestartCurrent();
        return;
    default:
        return;
    }
}

// Phase 10 picks the work and phases 11 to 13 start it. Phase 20 finishes it; any other phase
// drops the command.
void cRoom::MaidStep(cHero& maid, sCommand& command) {
    if (command.phase == kRoomCleanPhase) {
        // Only a renter who is inside and wishes one of the listed things gets a service phase.
        if (OccupantInside() && occupant->wished) {
            for (const sMaidService& s : kMaidServices)
                if (asciiEqualNoCase(occupant->wished->inHand.type.data(), s.thing)) {
                    command.phase = s.phase;
                    return;
                }
        }
        // A rented room without a matching wish, or a clean room, gives the maid nothing to do.
        if (occupant || clean)
            maid.PopCommand();
        else
            command.phase = kMaidServices[0].phase; // a plain cleaning
        return;
    }
    if (command.phase == kRoomDonePhase) {
        maid.PopCommand();
        clean = 1;
        doorOpen = 0;
        return;
    }
    const sMaidService* service = nullptr;
    for (const sMaidService& s : kMaidServices)
        if (command.phase == s.phase) service = &s;
    if (!service) {
        maid.PopCommand();
        maid.RestartCurrent();
        return;
    }
    const int cleanTime = Progress().cleanTime;
    // The occupant can only be set here when phase 10 found them inside with a wish, because plain
    // cleaning requires an empty room.
    if (occupant) {
        // The guest waits while the maid works, and is served.
        occupant->InsertStandWait(cleanTime);
        occupant->commandClock = 0;
        occupant->wished = nullptr;
    }
    command.phase = kRoomDonePhase;
    maid.PlayAnim(cleanTime, service->anim, 1, 0);
    ObjectSoundAt(service->sound, static_cast<int>(maid.x));
    // The door stays open during the work. Phase 20 sends it closing again.
    doorOpen = 1;
}

void cRoom::Use(cHero& character, int ms) {
    sCommand& command = character.Current();
    // Guest phases are 0..6. The maid's phases 10 to 13 and 20 all fall above that range.
    if (command.phase <= 6)
        GuestStep(character, command, ms);
    else
        MaidStep(character, command);
}

// Returns the colour for the guest cloud, and draws the outline while hovered. The outline is
// green only when nothing is planned and the inside guest's wish can be served now: a suitcase
// with the doorman selected, a vacuum cleaner with the maid selected, or a thing the heroine plans
// to carry. When hovered, the outline colour is also returned as the cloud colour. Planned work
// inside overrides it with kCloudPlanned.
uint32_t cRoom::OutlineAndCloudColor() {
    uint32_t c = kCloudNone;
    const cCommandTarget* wished = OccupantInside() ? occupant->wished : nullptr;
    if (hover) {
        bool green = false;
        if (plannedCount == 0 && wished) {
            const auto& type = wished->inHand.type;
            const sStaffSelection& staff = StaffSelection();
            green = (asciiEqualNoCase(type.data(), "suitcase") && staff.doorman) ||
                    (asciiEqualNoCase(type.data(), "vacuum_cleaner") && staff.maid) ||
                    plannedHandsHold(ActorContext().heroine, &wished->inHand);
        }
        c = green ? kOutlineGreen : kOutlineYellow;
        DrawTinted(outline, c);
    }
    if (plannedCount > 0 && OccupantInside()) c = kCloudPlanned;
    return c;
}

void cRoom::DrawCleanCloud() {
    sCleanCloudSpot spot = kDefaultCleanSpot;
    for (const sCleanCloudSpot& s : kCleanSpots)
        if (s.episode == episode && asciiEqualNoCase(name.data(), s.room)) spot = s;
    // For example, episode 2 and room_4 with the sprite at (300, 100) give the corner (315, 150),
    // and so marks at (350, 185) unless KeepCloudInView shifts the corner.
    int cx = sprite.x + spot.dx, cy = sprite.y + spot.dy;
    sCloudExtent extent;
    // The extent covers the cloud and the icon at the same offsets they are drawn with below.
    extent.Add(cloud, -4, -5, true);
    extent.Add(cleanIcon, -5, -5);
    KeepCloudInView(cx, cy, extent);
    // Set after KeepCloudInView so the marks follow any shift it made.
    markerX = static_cast<int16_t>(cx + kMarkerOffset);
    markerY = static_cast<int16_t>(cy + kMarkerOffset);
    DrawScaled(cloud, cx - 4, cy - 5, PulseScale(pulse), kColorWhite, 0);
    DrawPlainAt(cleanIcon, cx - 5, cy - 5);
}

void cRoom::Draw() {
    // A newly placed room only glows.
    if (isNew) {
        DrawGlow(sprite, 0, 0);
        return;
    }
    if (doorOpen && light.sprite) {
        // The room's light falls out of the open door, steady: a pulsing glow read as a
        // signal, while the room's state is told by the plate on its door.
        constexpr uint32_t alpha = 200;
        const int w = light.sprite->width, h = light.sprite->height;
        // Alpha 200 in the top byte over white leaves the colours as they are. light.clock picks
        // the frame.
        grDraw(MAT_CONST, light.x, light.y, w, h, light.sprite, 0, 0, w, h,
               alpha << 24 | 0x00FFFFFFu, static_cast<uint32_t>(light.clock));
    }
    DrawIniSprite(sprite);
    if (!occupant && !clean) DrawCleanCloud();
    // The sign shows on a rented room while its door is closing or closed.
    if (!doorOpen && occupant) DrawIniSprite(dnd);
    // Called before the inside check so the hover outline is drawn for an empty room too.
    const uint32_t c = OutlineAndCloudColor();
    if (!OccupantInside()) return;
    // The marks follow the cloud where it was drawn: in the wide hotel a cloud by the
    // screen's edge is moved inside.
    const sCloudCorner at = DrawGuestCloud(*occupant, taskX, taskY, c);
    markerX = static_cast<int16_t>(at.x + kMarkerOffset);
    markerY = static_cast<int16_t>(at.y + kMarkerOffset);
}

// With no renter, the marks show while the room is dirty, sitting on the cleaning cloud. With a
// renter, they show only when the renter is inside, wishing and standing still.
bool cRoom::MarksShown() const {
    if (isNew) return false;
    if (!occupant) return !clean;
    return OccupantInside() && occupant->wished && !occupant->isMoving();
}

int cRoom::HitTest(int32_t point) {
    const int px = pointX(point), py = pointY(point);
    // Both bounds are inclusive, so the box is one pixel wider and taller than the sprite.
    const bool hit = HasSprite() && px >= sprite.x && px <= sprite.x + Width() && py >= sprite.y &&
                     py <= sprite.y + Height();
    if (hit && OccupantInside()) occupant->hover = 1;
    return hit ? 1 : 0;
}
