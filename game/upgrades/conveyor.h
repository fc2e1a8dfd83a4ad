#pragma once
// The shop's conveyor: five cells showing a window onto the upgrades on offer, cheapest
// first. The selection is kept as an item index, so scrolling with the arrows keeps the
// same upgrade selected while its cell moves along; once its cell leaves the window the
// selection is dropped, so "buy" never acts on an upgrade the player cannot see.
inline constexpr int kConveyorCells = 5;
inline constexpr int kArrowRepeatMs = 500;

struct sConveyor {
    int count = 0;     // items on offer
    int first = 0;     // item in the leftmost cell
    int selected = -1; // item index, -1 for none
    int hovered = -1;  // cell under the mouse while nothing is selected, -1 for none

    bool CanScrollLeft() const { return first > 0; }
    bool CanScrollRight() const { return first < count - kConveyorCells; }
    // One item along, dropping a selection that leaves the window; false when the
    // conveyor is already at that end.
    bool ScrollLeft();
    bool ScrollRight();
    // Keeps the window inside the items (0..max(0, count - 5)).
    void ClampFirst();

    // Cells holding an item: min(count - first, 5).
    int FilledCells() const;
    // The selected item's cell, or -1 when nothing is selected or it is scrolled away.
    int SelectedCell() const;
    // The item in a cell, or -1 for an empty cell or one outside 0..4.
    int ItemInCell(int cell) const;
    int HoveredItem() const { return ItemInCell(hovered); }

private:
    void DropHiddenSelection();
};

// The auto-repeat of a held arrow: fires each time the hold passes another 500 ms.
class cArrowRepeat {
public:
    // Advances the hold by ms while pressed (a release starts it again); true when the
    // arrow's command is due once more.
    bool Step(bool pressed, int ms);
    int Held() const { return held; }

private:
    int held = 0;
};
