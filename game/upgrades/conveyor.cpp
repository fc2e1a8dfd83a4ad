/*
 * Scrolling, clamping and cell lookup for the conveyor, plus the arrow's auto-repeat; cell = item
 * - first throughout.
 */
#include "game/upgrades/conveyor.h"

#include <algorithm>

bool sConveyor::ScrollLeft() {
    if (!CanScrollLeft()) return false;
    --first;
    DropHiddenSelection();
    return true;
}

bool sConveyor::ScrollRight() {
    if (!CanScrollRight()) return false;
    ++first;
    DropHiddenSelection();
    return true;
}

void sConveyor::DropHiddenSelection() {
    if (selected >= 0 && SelectedCell() < 0) selected = -1;
}

void sConveyor::ClampFirst() {
    // With 3 items the upper bound is max(0, -2) = 0, so first stays 0.
    first = std::clamp(first, 0, std::max(0, count - kConveyorCells));
}

int sConveyor::FilledCells() const {
    return std::clamp(count - first, 0, kConveyorCells);
}

int sConveyor::SelectedCell() const {
    if (selected < 0) return -1;
    const int cell = selected - first;
    return cell >= 0 && cell < FilledCells() ? cell : -1;
}

int sConveyor::ItemInCell(int cell) const {
    return cell >= 0 && cell < FilledCells() ? first + cell : -1;
}

bool cArrowRepeat::Step(bool pressed, int ms) {
    if (!pressed) {
        held = 0;
        return false;
    }
    const int before = held;
    held += ms;
    // Fires when the hold crosses a multiple of 500: 480 + 40 = 520 fires. A fresh press fires
    // only once 500 ms have passed.
    return held / kArrowRepeatMs > before / kArrowRepeatMs;
}
