#pragma once
// The episode map between working days: the world map scrolled to the plane's place,
// the episode picture in a frame that opens like a book, the calendar of this week's
// results, the money and score, and the buttons to work, to go back to the main menu,
// to shop and to train the staff. When the episode's goal is reached it asks whether to
// move on, and flies the plane along the dotted route to the next hotel.
//
// Modes: 0 fading out the previous screen, 1 opening the frame, 2 making the buttons,
// 3 idle, 10 flying, 20 flight paused (the Left key and the new-episode dialog's "yes"
// switch between the last two).
#include <array>
#include <cstdint>
#include <string>

#include "game/map/calendar.h"
#include "game/map/route.h"
#include "gfx/held_sprite.h"
#include "ui/base_menu.h"
#include "ui/navigation.h"

inline constexpr const char* kMapFile = "data/MAP/global_map.ini";
inline constexpr const char* kMapSection = kScreenMap; // its layout section names the screen
inline constexpr const char* kMapMusic = "data/SOUNDS/menu.ogg";
// The shop and school captions are drawn a little smaller than the other buttons'.
inline constexpr float kMapCaptionScale = 0.864f;

enum eMapMode : int32_t {
    kMapFadeOut = 0,
    kMapOpening = 1,
    kMapMakingButtons = 2,
    kMapIdle = 3,
    kMapFlying = 10,
    kMapFlightPaused = 20,
};

// How the map is reached.
inline constexpr int kArriveFromMenu = 0; // main menu or level end: fades in
inline constexpr int kArriveFromShop = 1; // shop or school: no fades

struct sMapFrame {
    // framework_u, framework_b, framework_l, framework_l_b, framework_l_u
    cHeldSprite top, bottom, side, cornerBottom, cornerTop;
    cHeldSprite picture; // data/MAP/<episode>/back.jpg
    int32_t opening = 0; // percent
};

class cMap : public UIBaseMenu {
public:
    explicit cMap(int arrival);
    ~cMap() override;

    int KeyDown(uint32_t code, int32_t p) override;
    int MouseMove(uint32_t buttons, int32_t p) override;
    int Command(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    // 10 becomes 20; anything else becomes 10 (the flight starts or goes on).
    void SwitchFlight();
    // "Yes" to the new-episode question switches the flight.
    void AnsweredYes(const char* question) override;

    int32_t Mode() const { return mode; }
    int32_t FrameOpening() const { return frame.opening; }
    const cMapRoute& Route() const { return route; }
    float CaptionScale() const { return captionScale; }
    // The next draw paints the kept still layers anew (a check that they always show
    // what a whole drawing would).
    void ForgetStillLayers() { backdropKey = sBackdropKey{}; }

private:
    void LoadFrame();
    void AddPanelControls();
    void SetCaptions();
    void MakeButtons();
    void StepFlight(int ms);
    // The comic after the flight (or where it would lead when there is none).
    int EndFlight(int comic);
    UIWnd* ClosingUpgradeScreen() const;
    int32_t ViewOffset() const;
    int32_t AnchorX() const { return anchorX - ViewOffset(); }

    // Drawing (map_draw.cpp).
    // Draws the still layers; false when the frame and the panels are left to the caller.
    bool DrawBackdrop(int32_t view, bool framed);
    void DrawFrameAndPanels() const;
    bool BackdropCacheable() const;
    void DrawRoute(int32_t view) const;
    void DrawFramePieces(int layerZoom, bool inner) const;
    void DrawColumnBoard(int zoom) const;
    void DrawPanels() const;
    void DrawButtons() const;
    void DrawShopSchoolPair(const char* text, const char* picture, int handDx, int handDy,
                            const std::u16string& kept) const;
    void DrawCalendar() const;

    cHeldSprite worldMap;
    // The still layers as last drawn: the world map with its darkening over it and, when
    // no route lies between them, the frame and the panels. The darkening blends every
    // pixel and the frame covers most of the screen, so they are drawn again only when
    // what they show changes (a view of -1: nothing cached).
    struct sBackdropKey {
        int32_t view = -1, opening = -1, anchorX = 0, anchorY = 0;
        bool framed = false;
        bool operator==(const sBackdropKey&) const = default;
    };
    cHeldSprite backdrop;
    sBackdropKey backdropKey;
    cHeldSprite dateSprite;
    cHeldIniSprite logo, calendar, balance;
    cHeldIniSprite handIdle, handHover; // arrow_n, arrow_a
    int32_t mode = kMapFadeOut;
    int32_t mouseX = 512, mouseY = 384;
    std::u16string shopCaption, schoolCaption;
    DayScores dayScores{};
    sMapFrame frame;
    cHeldFont calendarFont;
    cHeldSprite plane, way, passedWay, oldPassedWay, passedPoint;
    cMapRoute route;
    int32_t anchorX = 0, anchorY = 0;
    float captionScale = kMapCaptionScale;
    bool stepped = false;    // no key counts before the first update
    bool flightDone = false; // the flight has ended and the episode moved on
};

// The mode the flight switch leads to from `mode`.
int32_t NextFlightMode(int32_t mode);
