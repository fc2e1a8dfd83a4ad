#pragma once
// The objects every building places the same way: each function draws the object's
// pictures in the building's palette, writes them, and adds its section to the object
// file with its floor area, access points and the keys of its kind. Positions are
// world pixels; `front` is the floor line the object stands on (characters standing
// below it are drawn in front of it).
#include <initializer_list>
#include <string>
#include <vector>

#include "content/hotel/furniture.h"
#include "content/hotel/hotel_writer.h"

namespace content::hotel {

// The desk with its side pieces, news rack and telephone, for the base (name
// "reception") or upgraded ("reception_u") look. The heroine stands behind the desk at
// (x + kHomeDX, front - 85), the guest checks in at (x + kGuestDX, front + kGuestDY):
// apart, so that the guest never hides her, and well in front of the desk, so that the
// guest's legs and hips stand clear of it (a click on the guest over the desk is a click
// on the desk, and the key is handed only by a click on the guest).
inline constexpr int kDeskW = 170, kSideW = 50;
inline constexpr int kHomeDX = 60, kGuestDX = 110, kGuestDY = 70;
void placeReception(HotelWriter& h, const Palette& p, int x, int front, bool upgraded);
// The news rack on the desk's left piece and the telephone on its right piece.
void placeNewsAndPhone(HotelWriter& h, const Palette& p, int x, int front, bool upgraded);

// The coffee machine on its counter; the heroine takes cups from behind it.
void placeCoffee(HotelWriter& h, const Palette& p, const std::string& name, int x, int front,
                 bool upgraded, bool cocktails, bool cupsWide);

// An armchair (mirrored: facing left). A parasol behind it is placed on its own by
// placeUmbrella.
void placeArmchair(HotelWriter& h, const Palette& p, const std::string& name, int x, int front,
                   bool mirrored, bool upgraded);
void placeUmbrella(HotelWriter& h, const std::string& name, int poleX, int poleY, Rgb canopy,
                   int accessX, int accessY);

void placeLamp(HotelWriter& h, const Palette& p, const std::string& name, int x, int front,
               bool tiki);
void placeTree(HotelWriter& h, const Palette& p, const std::string& name, int x, int front,
               Rgb bloom, bool mirrored);

// A guest room: its door (the room's sprite) at (x, y), the window light, the sign.
struct RoomSpec {
    std::string name;
    int doorX, doorY, doorW, doorH;
    int lightX, lightY, lightW, lightH; // the light shown while the door is open
    // Above 0 the light is exactly a window's pane with its cross bar at this row (the
    // engine draws it at one strength over its whole rectangle, so its edges are the
    // frame's); otherwise it is the pool of light on the floor before the door.
    int paneBarY = 0;
    int accessX, accessY;
    int front; // drawn over the building it belongs to, under the people at its door
    Rgb door, frame;
    bool upgraded;
};
void placeRoom(HotelWriter& h, const RoomSpec& r);

// The indoor hotels' guest rooms "room_1", "room_2", ... in their walls: doors of one
// size (kRoomDoorW x kRoomDoorH) and colours, each standing on its floor line with the
// window light at its foot and its access point below the door's middle.
inline constexpr int kRoomDoorW = 56, kRoomDoorH = 124;
struct RoomDoor {
    int x, bottom; // the door's left edge and the floor line it stands on
    int accessY;   // where people stand at the door
};
struct RoomRow {
    std::vector<RoomDoor> doors; // in room number order
    Rgb door, frame;
};
void placeRoomRow(HotelWriter& h, const RoomRow& row);
// Doors side by side along one wall: all on one floor line, all reached from one line.
std::vector<RoomDoor> doorsAlongWall(std::initializer_list<int> xs, int bottom, int accessY);

// Room services without a picture of their own: the maid's vacuum cleaner, dry
// cleaning and fresh pillows.
void placeRoomService(HotelWriter& h, const std::string& name);

// The dining table with its chair at (x, y) (table picture 110 x 80, the chair to its
// right, the guest seated facing left towards the plate), and the kitchen counter.
void placeTable(HotelWriter& h, const Palette& p, const std::string& name, int x, int y,
                bool upgraded);
void placeKitchen(HotelWriter& h, const Palette& p, const std::string& name, int x, int y,
                  bool upgraded);
void placeFountain(HotelWriter& h, const std::string& name, int x, int y, Rgb stone, bool upgraded,
                   bool palace = false);
// A statue guests pose with (the doorman takes the photo) or the gift shop window.
void placeStatue(HotelWriter& h, const std::string& name, const Canvas& c, int x, int y, bool shop);
void placeSuitcase(HotelWriter& h, int x, int y);

// An indoor hall's background and its floor in the base and upgraded looks (the floor
// painter gets the look), drawn at floorY. The floor objects also keep people off the
// walls: everything above wallFoot, from x 0 to areaRight, is blocked.
void placeHallFloor(HotelWriter& h, const Canvas& background, Canvas (*floor)(bool upgraded),
                    int floorY, int areaRight, int wallFoot);
// A picture covering a wall (wallpaper, panelling): behind everything, not clickable,
// sold in the shop as itself.
void placeWallCover(HotelWriter& h, const std::string& name, const Canvas& c, int x, int y);
// Stone jambs either side of the entrance, 64 x 140, drawn yPriority from their feet.
void placeDoorJambs(HotelWriter& h, Rgb stone, int leftX, int rightX, int y, int yPriority);

// A decoration: a picture at (x, y) whose floor footprint is blocked.
void placeDecor(HotelWriter& h, const std::string& name, const Canvas& c, int x, int y, int areaX1,
                int areaY1, int areaX2, int areaY2, int yPriority = 0);

} // namespace content::hotel
