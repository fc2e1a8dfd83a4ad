/*
 * Owns the single progress record; ResetProgress replaces it with a fresh one.
 */
#include "game/progress/progress.h"

namespace {
cProgress record;
}

cProgress::cProgress() {
    SetProgressText(player, "unknown");
}

cProgress& Progress() {
    return record;
}

void ResetProgress() {
    record = cProgress{};
}
