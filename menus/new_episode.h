#pragma once
// The new-episode dialog's "yes": starts (or pauses) the plane's flight on the episode
// map beneath the dialog. False when there is no map to switch.
bool SwitchMapFlight();
