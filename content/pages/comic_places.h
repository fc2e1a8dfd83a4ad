#pragma once
// The four hotels as their levels show them, for the comic panels: each place is
// composed from the level's own pictures (walls, floor, doors and a few pieces) at the
// level's positions, so a reader meets in the comic the very building he plays in.
// A panel shows a part of a place, scaled; people are drawn over it at panel scale.
#include "content/core/core.h"

namespace content::pages {

// The beach resort (1024 x 768): the sky at one of its five stages of the day
// (0 afternoon .. 4 dusk), the sea, the bungalows on the boardwalk, palms and torches.
Canvas beachResort(int skyStage);
// The castle inn's hall (1024 x 768): stone walls, arched windows, the galleries, the
// flagstones, the knight; upgraded with its carpet and tapestries.
Canvas castleHall(bool upgraded);
// The city hotel's lobby (1024 x 768): the wall with windows on the street, the white
// room doors, the kitchen counter, the chequered floor (parquet when upgraded).
Canvas cityLobby(bool upgraded);
// The grand hotel's lobby (1416 x 768): tall windows on the sea, the chandelier, the
// teal doors; curtains and stripes when upgraded.
Canvas palaceLobby(bool upgraded);
// Its reception desk (the top face 18..41 pixels below the top) and gift shop window,
// for a panel to stand where it needs them.
Canvas palaceDesk();
Canvas palaceShopWindow();

// Which part of a place a panel shows: its top-left world point and the scale.
struct View {
    double x, y, scale;
    double px(double worldX) const { return (worldX - x) * scale; }
    double py(double worldY) const { return (worldY - y) * scale; }
};
// Fills the whole panel with the viewed part of the place.
void show(Canvas& panel, const Canvas& place, const View& v);

} // namespace content::pages
