#pragma once
// Where things sit on the episode map and the loading screen: the places of the five
// route points on the world map, the route legs between them, and the screen layout
// the map's INI files and pictures share.
#include <array>

namespace content::map {

inline constexpr int kWorldW = 2048, kWorldH = 768;

struct Place {
    double x, y;
};
// ep0 the lagoon bungalows, ep1 the mountain castle, ep2 the city hotel, ep3 the
// seaside palace, ep4 the island where the story ends.
inline constexpr std::array<Place, 5> kPlaces{
    {{250, 520}, {690, 262}, {1130, 488}, {1545, 300}, {1870, 560}}};
// The control point of each leg "ep<k>-ep<k+1>".
inline constexpr std::array<Place, 4> kLegControls{
    {{390, 250}, {960, 230}, {1300, 520}, {1780, 330}}};

// The episode picture inside the inner frame.
inline constexpr int kPictureX = 294, kPictureY = 27, kPictureW = 704, kPictureH = 590;

// Frame pieces: the corners, and the edge thickness.
inline constexpr int kFrameCorner = 56, kFrameEdge = 22, kFrameSpan = 64;

// Left column panels.
inline constexpr int kPanelX = 22, kPanelW = 252;
inline constexpr int kLogoY = 22, kLogoH = 158;
inline constexpr int kCalendarY = 186, kCalendarH = 292;
inline constexpr int kBalanceY = 486, kBalanceH = 126;

// The shop and school pictures placed on the episode picture.
inline constexpr int kShopW = 180, kShopH = 136;
inline constexpr int kSchoolW = 112, kSchoolH = 124;

// The loading screen's hint board and picture.
inline constexpr int kBoardX = 346, kBoardW = 548;
inline constexpr int kHintPicW = 220, kHintPicH = 150;

} // namespace content::map
