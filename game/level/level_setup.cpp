// The level's set-up steps, called by the constructor (level.cpp): characters at their
// episode's places, the hotel objects by their base and upgraded sections, background,
// rooms with their arches, decorations, the lists, the heroine at the desk and the
// day's balance.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/random.h"
#include "base/text.h"
#include "files/ini.h"
#include "files/log.h"
#include "game/actors/actor_context.h"
#include "game/actors/hero_prototypes.h"
#include "game/actors/walk_grid.h"
#include "game/kit/effects.h"
#include "game/kit/level_events.h"
#include "game/kit/level_scroll.h"
#include "game/kit/owned_lists.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/level/praise_text.h"
#include "game/level/served_objects.h"
#include "game/objects/staff_flags.h"
#include "game/progress/progress.h"
#include "game/tips/tip_window.h"
#include "gfx/display.h"
#include "gfx/sprite.h"
#include "sound/music.h"

namespace {

// Start places for one episode; kPlaces holds one entry for each of episodes 1 to 4, and callers
// index it with episode - 1 only after checking that range.
struct sEpisodePlaces {
    sPoint16 door;     // the doorman's start and the door point
    sPoint16 home;     // the doorman's first last target
    sPoint16 maidPost; // the maid's start and post
    int gridMaxX;
};

// Episode 1 starts the doorman at the door (1020, 580) with (700, 580) as his first last target;
// in the other episodes that target is the door itself.
constexpr sEpisodePlaces kPlaces[4] = {
    {{1020, 580}, {700, 580}, {0, 580}, 103},
    {{1020, 440}, {1020, 440}, {0, 440}, 103},
    {{1020, 510}, {1020, 510}, {0, 510}, 103},
    {{1410, 400}, {1410, 400}, {0, 400}, 142},
};

// The depth key is set to the y coordinate, so a freshly placed character is ordered by how low on
// the screen it stands.
void place(cHero& h, sPoint16 at, sPoint16 lastTarget) {
    h.x = at.x;
    h.y = at.y;
    h.lastTarget = lastTarget;
    h.depthKey = at.y;
}

// A prototype that cannot be found leaves the character's look as it was, with no error.
void copy(cHero& to, std::string_view prototype) {
    if (const cHero* p = FindPrototype(prototype)) CopyLook(*p, to);
}

// Loads the base section, then the upgraded one: an owned upgrade wins.
void loadPair(cObject& object, int episode, const char* base, cHero* by) {
    // The same object is loaded twice, e.g. "reception" and then "reception_u", so the second Load
    // acts on whatever the first one left.
    object.Load(episode, base, true, by);
    object.Load(episode, (std::string(base) + "_u").c_str(), true, by);
}

// Objects whose areas cover the floor (a damaged object file) leave the staff and the
// guests without a way: the day still runs, but it is said in gerr.log.
void checkWalkable(int episode, sPoint16 door, sPoint16 reception) {
    // The path test works on walk-grid cells, so both pixel points are divided by the cell size
    // before FindPath.
    const int cell = kWalkCellPixels;
    if (!FindPath(door.x / cell, door.y / cell, reception.x / cell, reception.y / cell))
        errPrint("level: episode %d has no free way from the door (%d, %d) to the reception "
                 "(%d, %d); the objects' areas block the walk grid\n",
                 episode, door.x, door.y, reception.x, reception.y);
}

// A ladder's passage from its object section: the access point is where a character
// steps towards the ladder, the additional access point its foot, where the character
// has climbed out of sight. A ladder without them keeps the usual places.
void passageAt(const cObject& ladder, const char* section, sPassage& passage) {
    // Both access keys must be non-empty; if either is missing the passage is not touched and
    // keeps the usual value the caller set.
    const char* file = ladder.fileName.data();
    if (iniGetString(file, section, "AccessXS")[0] == '\0' ||
        iniGetString(file, section, "AditionalAccessXS")[0] == '\0')
        return;
    passage = {ladder.accessX, ladder.accessY, ladder.additionalAccessX, ladder.additionalAccessY};
}

// An object counts as loaded when its name is non-empty.
bool loaded(const cObject& object) {
    return object.name[0] != '\0';
}

} // namespace

// Prototypes are loaded here only if nothing has loaded them yet, with a progress callback that
// does nothing. The heroine is always present, and the doorman and the maid start absent.
void cLevel::SetUpCharacters() {
    if (!PrototypesLoaded()) LoadCharacterPrototypes([](float) {});
    const cProgress& progress = Progress();
    copy(heroine, kHeroineName);
    heroine.present = 1;
    heroine.alpha = 255;
    heroine.speed = static_cast<int16_t>(progress.MirraSpeed);
    copy(doorman, kDoormanName);
    copy(maid, kMaidName);
    doorman.present = 0;
    maid.present = 0;
    // For an episode outside 1 to 4 the doorman and the maid are not placed, and doorPoint and
    // maidPost keep their earlier values.
    if (episode < 1 || episode > 4) return;
    const sEpisodePlaces& at = kPlaces[episode - 1];
    place(doorman, at.door, at.home);
    doorman.speed = static_cast<int16_t>(progress.doormanSpeed);
    place(maid, at.maidPost, at.maidPost);
    maid.speed = static_cast<int16_t>(progress.maidSpeed);
    doorPoint = at.door;
    maidPost = at.maidPost;
}

// The annex ways of the second hotel, the heroine at the desk, the leaving guests' place
// to pay, and the walk check from the door to the desk.
void cLevel::PlaceAtDesk() {
    // This reads the access points of rooms[0] and rooms[4] and of the reception, so LoadObjects
    // and LoadRooms must run before it.
    if (episode == 2) {
        for (cHero* h : {&heroine, &doorman, &maid}) {
            h->leftAnnex = {rooms[0].accessX, rooms[0].accessY};
            h->rightAnnex = {rooms[4].accessX, rooms[4].accessY};
        }
    }
    const sPoint16 home{reception.accessX, reception.accessY};
    place(heroine, home, home);
    reception.PlaceCheckOut();
    // The door point comes from kPlaces and the target is the heroine's desk place, so an episode
    // outside 1 to 4 skips the check.
    if (episode >= 1 && episode <= 4) checkWalkable(episode, kPlaces[episode - 1].door, home);
}

// The character passed with each object is the heroine, the maid, the doorman or none. News and
// phone sort two steps above the reception, and its side pieces one step above it.
void cLevel::LoadObjects() {
    const int e = episode;
    loadPair(reception, e, "reception", &heroine);
    loadPair(coffee, e, "coffee", &heroine);
    loadPair(news, e, "news", &heroine);
    news.depthKey = static_cast<int16_t>(reception.depthKey + 2);
    loadPair(phone, e, "phone", &heroine);
    phone.depthKey = static_cast<int16_t>(reception.depthKey + 2);
    loadPair(armchairs[0], e, "armchair_left", &heroine);
    loadPair(armchairs[1], e, "armchair_right", &heroine);
    umbrellas[0].Load(e, "umbrella_1", true, &heroine);
    umbrellas[1].Load(e, "umbrella_2", true, &heroine);
    // Each umbrella sorts one step below its armchair, so these lines must follow the armchair
    // loads.
    umbrellas[1].depthKey = static_cast<int16_t>(armchairs[1].depthKey - 1);
    umbrellas[0].depthKey = static_cast<int16_t>(armchairs[0].depthKey - 1);
    loadPair(table, e, "table_for_eat", &heroine);
    loadPair(kitchen, e, "kitchen", &heroine);
    // A kitchen with an image takes on the table's price and wait time. For example, a price of 50
    // with a table at 30 becomes 80. Its marker also moves 10 pixels left and 30 up.
    if (kitchen.HasSprite()) {
        kitchen.price += table.price;
        kitchen.waitTime += table.waitTime;
        kitchen.markerX = static_cast<int16_t>(kitchen.markerX - 10);
        kitchen.markerY = static_cast<int16_t>(kitchen.markerY - 30);
    }
    if (loaded(kitchen)) kitchen.waitTime = table.waitTime;

    // The reception's side pieces need an owned news stand or phone. The base reception is checked
    // first, so owning both "reception" and "reception_u" picks the base side sections.
    const bool withNews = IsObjectOwned("news") || IsObjectOwned("news_u");
    const bool withPhone = IsObjectOwned("phone") || IsObjectOwned("phone_u");
    const char* left = nullptr;
    const char* right = nullptr;
    if (IsObjectOwned("reception")) {
        left = "reception_left";
        right = "reception_right";
    } else if (IsObjectOwned("reception_u")) {
        left = "reception_u_left";
        right = "reception_u_right";
    }
    if (left && withNews) receptionLeft.Load(e, left, true, &heroine);
    if (right && withPhone) receptionRight.Load(e, right, true, &heroine);
    // The depth is set even when a side piece was not loaded.
    receptionLeft.depthKey = receptionRight.depthKey = static_cast<int16_t>(reception.depthKey + 1);

    loadPair(fountain, e, "fountain", nullptr);
    // Lamps exist only in episode 1.
    if (e == 1) {
        lamps[0].Load(1, "lamp_1", true, &maid);
        lamps[1].Load(e, "lamp_2", true, &maid);
    }
    trees[0].Load(e, "tree_left", true, &maid);
    trees[1].Load(e, "tree_right", true, &maid);
    loadPair(vacuum, e, "vacuum_cleaner", &maid);
    loadPair(dryClean, e, "dry_clean", &maid);
    loadPair(pillow, e, "pillow", &maid);
    loadPair(knight, e, "knight", &doorman);
    shopWindow.Load(e, "shopwindow", true, &doorman);
    suitcase.Load(e, "suitcase", true, &doorman);
    // The suitcase's access point is the doorman's current place, so SetUpCharacters must run
    // before this.
    suitcase.accessX = static_cast<int16_t>(doorman.x);
    suitcase.accessY = static_cast<int16_t>(doorman.y);
}

// The west and east passages are reset to the default-constructed context on every load, so ladder
// passages from episode 2 do not carry into another episode.
void cLevel::LoadBackground() {
    char section[32];
    std::snprintf(section, sizeof section, "ep%d_background", episode);
    LoadIniSprite(background, section);
    const int e = episode;
    doorJambLeft.Load(e, "door_jamb_left", true, nullptr);
    ladderBottomLeft.Load(e, "ladder_bottom_left", true, nullptr);
    ladderTopLeft.Load(e, "ladder_top_left", true, nullptr);
    doorJambRight.Load(e, "door_jamb_right", true, nullptr);
    ladderBottomRight.Load(e, "ladder_bottom_right", true, nullptr);
    ladderTopRight.Load(e, "ladder_top_right", true, nullptr);
    sActorContext& context = ActorContext();
    const sActorContext usual;
    context.west = usual.west;
    context.east = usual.east;
    if (e == 2) {
        passageAt(ladderBottomLeft, "ladder_bottom_left", context.west);
        passageAt(ladderBottomRight, "ladder_bottom_right", context.east);
    }
    // In episode 2 the walls depend on the owned floor: "walls_u" with "floor_u", otherwise
    // "walls_u_old".
    if (e == 2)
        walls.Load(e, IsObjectOwned("floor_u") ? "walls_u" : "walls_u_old", true, nullptr);
    else
        walls.Load(e, "walls_u", true, nullptr);
    floor.Load(e, "floor", true, nullptr);
    floor.Load(e, "floor_u", true, nullptr);
    // The episode 2 floor is aligned to the bottom of the world, e.g. a 200-pixel floor image in a
    // 768-high world gets y = 568.
    if (e == 2 && floor.sprite.sprite)
        floor.sprite.y = static_cast<int16_t>(kWorldHeight - floor.sprite.sprite->height);
}

// The loop stops at the first number with no room section. For example, if room_1 and room_2 load
// and room_3 has neither section, roomCount is 2 < 3 and the loop breaks. It also stops once
// kRoomPlaces is passed, logging only when another room is owned.
void cLevel::LoadRooms() {
    for (int i = 1;; ++i) {
        if (i > kRoomPlaces) {
            char next[16];
            std::snprintf(next, sizeof next, "room_%d", i);
            if (IsObjectOwned(next))
                errPrint("level: more rooms than the %d room places; room_%d and later left out\n",
                         kRoomPlaces, i);
            break;
        }
        cRoom& room = rooms[i - 1];
        char base[16], upgraded[16];
        std::snprintf(base, sizeof base, "room_%d", i);
        std::snprintf(upgraded, sizeof upgraded, "room_u_%d", i);
        // A Load returning 0 is what counts as a room found.
        if (room.Load(episode, base, true, &heroine) == 0) ++roomCount;
        if (room.Load(episode, upgraded, true, &heroine) == 0) ++roomCount;
        if (roomCount < i) break;
        room.sprite.clock = rooms[0].sprite.time - 1;
        RegisterDraw(&room);
        std::snprintf(base, sizeof base, "bungalo_%d", i);
        std::snprintf(upgraded, sizeof upgraded, "bungalo_u_%d", i);
        LoadDecoration(base);
        LoadDecoration(upgraded);
        char arch[16];
        std::snprintf(arch, sizeof arch, "arch_%d", i);
        cObject& a = arches[i - 1];
        a.Load(episode, arch, true, nullptr);
        // In episode 4 an arch sorts just below its room; elsewhere every arch gets depth key 1.
        a.depthKey = static_cast<int16_t>(episode == 4 ? room.depthKey - 1 : 1);
        if (loaded(a)) RegisterDraw(&a);
    }
}

// Only owned names are loaded. The capacity check comes first, and a slot is used up even when
// Load fails or leaves the object unnamed, though only a loaded one is drawn.
void cLevel::LoadDecoration(const char* name) {
    if (!IsObjectOwned(name)) return;
    if (decorationCount >= kDecorationPlaces) {
        errPrint("level: DecorObjCount<%d: decoration %s left out\n", kDecorationPlaces, name);
        return;
    }
    cObject& d = decorations[decorationCount++];
    if (d.Load(episode, name, true, &heroine) == 0 && loaded(d)) RegisterDraw(&d);
}

// "magazine" is the last name tried, so if it is owned it is the last decoration; the check at the
// end relies on that order.
void cLevel::LoadDecorations() {
    for (const char* name : {"arch_l", "arch_r", "jamb_arch_l", "jamb_arch_r", "flowers_arch_l",
                             "flowers_arch_r", "flowers_jamb_arch_l", "flowers_jamb_arch_r"})
        LoadDecoration(name);
    char name[32];
    // Palms are tried for any number only when "palm_1" is owned; the other kinds run from 1 to 8,
    // and stones also from 9 to 11.
    const bool palms = IsObjectOwned("palm_1");
    for (int j = 1; j <= 8; ++j) {
        for (const char* kind : {"flowers", "torch", "stone", "palm", "curtains"}) {
            if (std::strcmp(kind, "palm") == 0 && !palms) continue;
            std::snprintf(name, sizeof name, "%s_%d", kind, j);
            LoadDecoration(name);
        }
    }
    for (int j = 9; j <= 11; ++j) {
        std::snprintf(name, sizeof name, "stone_%d", j);
        LoadDecoration(name);
    }
    for (const char* n :
         {"armor_left", "armor_left_u", "armor_right", "armor_right_u", "shield_left",
          "shield_right", "lamp_left", "lamp_left_u", "lamp_right", "lamp_right_u", "magazine"})
        LoadDecoration(n);
    if (decorationCount > 0) {
        cObject& last = decorations[decorationCount - 1];
        // The magazine sorts just above the reception, and its wait time is added to the
        // reception's.
        if (asciiEqualNoCase(last.name.data(), "magazine")) {
            last.depthKey = static_cast<int16_t>(reception.depthKey + 1);
            reception.waitTime += last.waitTime;
        }
    }
}

// Only named objects enter the draw list, but all three staff characters always do. Served objects
// that are loaded become services, and the breakable ones are also registered as breakables.
void cLevel::RegisterLists() {
    cDrawList* const drawn[] = {
        &suitcase,      &knight,           &shopWindow,    &trees[0],       &trees[1],
        &lamps[0],      &lamps[1],         &umbrellas[0],  &umbrellas[1],   &coffee,
        &phone,         &kitchen,          &news,          &armchairs[0],   &armchairs[1],
        &table,         &reception,        &receptionLeft, &receptionRight, &fountain,
        &doorJambLeft,  &ladderBottomLeft, &ladderTopLeft, &doorJambRight,  &ladderBottomRight,
        &ladderTopRight};
    for (cDrawList* item : drawn)
        if (item->name[0] != '\0') RegisterDraw(item);
    for (cHero* h : {&heroine, &maid, &doorman})
        RegisterDraw(h);
    for (const sServedObject& served : ServedObjects()) {
        cObject& o = served.of(*this);
        if (!loaded(o)) continue;
        RegisterService(&o);
        if (o.breakable) RegisterBreakable(&o);
    }
}

// This needs RegisterLists to have run, since serviceCount and services come from it.
void cLevel::ApplyBalance() {
    const cProgress& progress = Progress();
    sBalanceInputs in;
    in.popularity = progress.popularity;
    in.serviceCount = serviceCount;
    for (int i = 0; i < serviceCount; ++i)
        in.servicePriceSum += static_cast<float>(services[i]->price);
    // The reception's price is added on top of the services, e.g. services at 10 and 20 with a
    // reception at 5 give 35.
    in.servicePriceSum += static_cast<float>(reception.price);
    // chairsWithImage counts the armchairs with an image, from 0 to 2.
    in.chairsWithImage = (armchairs[0].HasSprite() ? 1 : 0) + (armchairs[1].HasSprite() ? 1 : 0);
    in.score = progress.score;
    in.episodeGoal = progress.EpizodeGoal;
    balance = ComputeDayBalance(ReadBalanceKeys(episode), in);
    visitTimer = balance.visitDelay;
    score.goal = balance.goal;
    score.expertGoal = balance.expertGoal;
    score.barPriceFraction = balance.barPriceFraction;
    score.barFull = 0;
    // The day's tip steps and guest count are written into the shared progress, where they outlast
    // the level.
    Progress().tipStep = balance.tipStep;
    Progress().untipStep = balance.untipStep;
    Progress().guestsPerDay = balance.guestsToday;
}

namespace {
// When the list is full, the item is refused and logged, the list and count stay unchanged, and
// false is returned. Otherwise the item goes at index count and count grows by one.
template <class T, std::size_t N>
bool append(std::array<T*, N>& list, int32_t& count, T* item, const char* limit) {
    if (count >= static_cast<int32_t>(N)) {
        errPrint("level: %s: registration refused\n", limit);
        return false;
    }
    list[count++] = item;
    return true;
}
} // namespace

void cLevel::RegisterDraw(cDrawList* item) {
    // The last argument is only the text logged when the list is full.
    append(drawList, drawCount, item, "AllObjectsCount<100");
}
void cLevel::RegisterService(cObject* object) {
    append(services, serviceCount, object, "ServiceObjectsCount<15");
}
void cLevel::RegisterBreakable(cObject* object) {
    append(breakables, breakableCount, object, "BreakAbleObjectsCount<100");
}
void cLevel::RegisterCharacter(cHero* character) {
    append(characters, characterCount, character, "CharactersCount<30+5");
}
