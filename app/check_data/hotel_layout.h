#pragma once
// A hotel as a level builds it, for the validator: which sections of
// data/objects/epizode<e>.ini load for a given list of owned objects (in the level's
// set-up order), where each object stands, the floor it blocks on the engine's walk
// grid, its access, additional access and repair points, and the fixed points the
// characters use in that episode.
#include <string>
#include <vector>

struct HotelPoint {
    std::string what; // "access point of coffee", "door point", ...
    int x = 0, y = 0;
};

struct HotelRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool empty() const { return x2 < x1 || y2 < y1; }
};

struct HotelObject {
    std::string name;
    bool hasSprite = false;
    HotelRect sprite;  // world pixels of one frame
    std::string image; // the picture's file (its first frame is drawn at sprite)
    HotelRect click;   // as the engine computes it (may be empty)
    HotelRect area;    // pixels; blocks its walk-grid cells unless all keys are 0
    bool blocks = false;
    bool hasAccess = false, hasAdditional = false, hasRepair = false, breakable = false;
    int accessX = 0, accessY = 0, addX = 0, addY = 0, repairX = 0, repairY = 0;
};

struct HotelLayout {
    int episode = 0;
    std::string objectFile;
    int maxGridX = 0, maxGridY = 77;
    std::vector<HotelObject> objects; // every successful load, in set-up order
    // Names the set-up asked for that the player owns but the object file lacks.
    std::vector<std::string> missingSections;
    int drawList = 0, serviceList = 0, breakables = 0, decorations = 0, rooms = 0, arches = 0;
    int backgroundWidth = 0;
    std::vector<HotelPoint> fixedPoints; // staff, door, entrance, waiting place, exits...
    HotelPoint start;                    // where reachability is measured from (the entrance)
    std::vector<HotelPoint> otherStarts; // episode 2: where the annexes are entered
    const HotelObject* find(const std::string& name) const;
};

// Builds episode e's hotel for the owned list (names separated by blanks or
// semicolons) on the walk grid: the grid is set to the episode's extent and every
// loaded object's area is blocked, as the level's set-up does.
HotelLayout buildHotelLayout(int episode, const std::string& owned);

// The objects list after buying every upgrade on offer, cheapest first (the shop's
// add and del lists applied in turn).
std::string fullyUpgraded(int episode, const std::string& owned, const std::string& upgrades);
