#include "app/window_settings.h"

#include "files/ini.h"

WindowSettings appReadWindowSettings(const char* gameIni) {
  WindowSettings ws;
  ws.xs = iniGetInt(gameIni, "main", "xs");
  ws.ys = iniGetInt(gameIni, "main", "ys");
  ws.x = iniGetInt(gameIni, "main", "x");
  ws.y = iniGetInt(gameIni, "main", "y");
  ws.displayFlags = static_cast<uint32_t>(iniGetInt(gameIni, "main", "FullScreen"));
  return ws;
}

void appCentreOutside(WindowSettings* ws, int screenWidth, int screenHeight) {
  if (ws->x < 0 || ws->x >= screenWidth) ws->x = (screenWidth - ws->xs) / 2;
  if (ws->y < 0 || ws->y >= screenHeight) ws->y = (screenHeight - ws->ys) / 2;
}

void appSaveWindowSettings(const WindowSettings&) {}
