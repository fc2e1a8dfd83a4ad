#include "menus/new_episode.h"

// The episode map does not exist in this build yet, so there is no flight to switch;
// the dialog only closes.
bool SwitchMapFlight() {
    return false;
}
