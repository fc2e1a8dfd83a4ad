#include "menus/new_episode.h"

#include "game/map/map.h"

// The map beneath the dialog flies on (or holds its flight).
bool SwitchMapFlight() {
    return MapSwitchFlight();
}
