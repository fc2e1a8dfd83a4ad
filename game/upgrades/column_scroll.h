#pragma once
// The scroll of one list of offers seen through a window of a few rows, with a
// selection kept on the offer it was made on: the selected row is relative to the
// first visible offer, so a scroll moves it the other way.
struct sColumnView {
    int count = 0;   // offers
    int visible = 1; // rows shown at once
    int first = 0;   // first offer shown
};

// Scrolls one row up (direction < 0) or down (> 0) when the offers go on that way.
// selectedRow, when given, follows its offer and becomes -1 once that offer leaves
// the visible rows. Returns whether the view moved.
bool ScrollColumn(sColumnView& view, int direction, int* selectedRow);

// Whether the up and down buttons have anywhere to go.
bool CanScrollUp(const sColumnView& view);
bool CanScrollDown(const sColumnView& view);
