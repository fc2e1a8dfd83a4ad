/*
 * Window geometry and display flags come from the profile when it holds a saved width, else from
 * game.ini; off-screen positions are centred, and saving writes all five values back.
 */
#include "app/window_settings.h"

#include "files/ini.h"
#include "files/profile.h"

namespace {

// Values saved in the profile store are read with this range (default 0).
constexpr int32_t kSavedMin = -1048575, kSavedMax = 1048575;

int32_t saved(const char* key) {
    int32_t v = 0;
    prfGetInt("main", key, &v, kSavedMin, kSavedMax, 0);
    return v;
}

} // namespace

WindowSettings appReadWindowSettings(const char* gameIni) {
    WindowSettings ws;
    // A positive saved width selects the profile for all five values; zero or negative falls back
    // to game.ini for all of them, so the two sources are never mixed.
    if (saved("xs") > 0) {
        ws.xs = saved("xs");
        ws.ys = saved("ys");
        ws.x = saved("x");
        ws.y = saved("y");
        ws.displayFlags = static_cast<uint32_t>(saved("FullScreen"));
        return ws;
    }
    ws.xs = iniGetInt(gameIni, "main", "xs");
    ws.ys = iniGetInt(gameIni, "main", "ys");
    ws.x = iniGetInt(gameIni, "main", "x");
    ws.y = iniGetInt(gameIni, "main", "y");
    ws.displayFlags = static_cast<uint32_t>(iniGetInt(gameIni, "main", "FullScreen"));
    return ws;
}

void appCentreOutside(WindowSettings* ws, int screenWidth, int screenHeight) {
    // Example: a screen 1920 wide, xs 800 and x -5 give x = 560; each axis is checked on its own.
    if (ws->x < 0 || ws->x >= screenWidth) ws->x = (screenWidth - ws->xs) / 2;
    if (ws->y < 0 || ws->y >= screenHeight) ws->y = (screenHeight - ws->ys) / 2;
}

void appSaveWindowSettings(const WindowSettings& ws) {
    // Writes go to the window section while this scope lives.
    const PrfSectionScope settings(kPrfWindowSection);
    prfSetInt("main", "FullScreen", static_cast<int32_t>(ws.displayFlags));
    prfSetInt("main", "x", ws.x);
    prfSetInt("main", "y", ws.y);
    prfSetInt("main", "xs", ws.xs);
    prfSetInt("main", "ys", ws.ys);
}
