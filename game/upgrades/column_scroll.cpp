/*
 * Moves the first visible row and keeps the relative selection in step with it.
 */
#include "game/upgrades/column_scroll.h"

bool CanScrollUp(const sColumnView& view) {
    return view.first > 0;
}

bool CanScrollDown(const sColumnView& view) {
    return view.count - view.first > view.visible;
}

bool ScrollColumn(sColumnView& view, int direction, int* selectedRow) {
    const bool moves = direction < 0 ? CanScrollUp(view) : direction > 0 && CanScrollDown(view);
    if (moves) {
        const int step = direction < 0 ? -1 : 1;
        view.first += step;
        // With selection 0 and a scroll down, it becomes -1 and is dropped.
        if (selectedRow && *selectedRow >= 0) *selectedRow -= step;
    }
    if (selectedRow && (*selectedRow < 0 || *selectedRow >= view.visible)) *selectedRow = -1;
    return moves;
}
