#pragma once
// Which staff member the player has selected on the level's panel. The level
// copies the panel's two selection flags here after every click; the objects
// read them to colour their outlines (a green outline where a click would send
// the selected maid or doorman to work).
#include <cstdint>

struct sStaffSelection {
    uint8_t maid = 0;
    uint8_t doorman = 0;
};

sStaffSelection& StaffSelection();
