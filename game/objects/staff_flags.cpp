/*
 * Holds the single staff selection shared by the level and the objects, created on the first call.
 */
#include "game/objects/staff_flags.h"

sStaffSelection& StaffSelection() {
    static sStaffSelection selection;
    return selection;
}
