// The plate on each room's door that says what the room is now: free (a guest can
// have it), dirty (the maid must clean it first) or taken. Without it a closed door
// looks the same in all three states.
#include <algorithm>
#include <string>

#include "files/ini.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "ui/marked_text.h"

namespace {

struct sDoorSign {
    const char* key;
    uint32_t plate;
};
constexpr sDoorSign kSigns[] = {
    {"#ROOM_FREE", 0xFF2E8B3Au},  // green
    {"#ROOM_DIRTY", 0xFFC0701Au}, // amber
    {"#ROOM_TAKEN", 0xFFB02A2Au}, // red
};
constexpr uint32_t kPlateEdge = 0xFF3A2410u;
constexpr float kTextScale = 0.8f;
constexpr int kPadX = 4, kPadY = 2;
constexpr int kFromTop = 8; // the plate's top below the door's top

} // namespace

// A clean room whose door stands open without a guest has its key out for the guest at
// the desk: taken already, so that the plate agrees with the door.
int DoorSignState(const cRoom& room) {
    if (room.occupant) return kDoorTaken;
    if (!room.clean) return kDoorDirty;
    return room.doorOpen ? kDoorTaken : kDoorFree;
}

void cLevel::DrawDoorSign(const cRoom& room) const {
    sFont* plateFont = iface ? iface->ifaceFont : nullptr;
    if (!plateFont || !room.HasSprite() || room.isNew) return;
    const sDoorSign& sign = kSigns[DoorSignState(room)];
    const std::string text = uiNarrow(iniTranslate(kTranslationFile, sign.key));
    const int w =
        static_cast<int>(static_cast<float>(grTextWidth(plateFont, text.c_str())) * kTextScale);
    const int h = static_cast<int>(static_cast<float>(grTextHeight(plateFont)) * kTextScale);
    const int cx = room.sprite.x + room.Width() / 2;
    const int top = room.sprite.y + kFromTop;
    const int x1 = cx - w / 2 - kPadX, x2 = cx + (w + 1) / 2 + kPadX;
    grFillRect(x1 - 1, top - 1, x2 + 1, top + h + 2 * kPadY + 1, kPlateEdge);
    grFillRect(x1, top, x2, top + h + 2 * kPadY, sign.plate);
    grTextScaled(MAT_ALPHA, plateFont, cx, top + kPadY + h / 2, kTextScale, kTextScale,
                 text.c_str(), 0xFFFFFFFFu, 0, 0, 0);
}
