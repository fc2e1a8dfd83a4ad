#pragma once
// Review pictures of the hotels (`hotel --hotel-views DIR`): each episode's building
// drawn as the level draws it, 1:1 and sorted by depth, with the staff and a few guests
// standing at their places: the new episode's hotel above, the fully upgraded one below,
// one PNG per episode (hotel_ep<e>.png). Returns 0 when every picture was written.
int writeHotelViews(const char* dataDir, const char* outDir);
