#include "app/startup.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/engines.h"
#include "app/instance_lock.h"
#include "app/joystick.h"
#include "app/services/app_services.h"
#include "app/services/random.h"
#include "app/services/timer.h"
#include "app/services/trig.h"
#include "app/services/typed.h"
#include "app/shell.h"
#include "app/user_folder.h"
#include "app/window_settings.h"
#include "files/ini.h"
#include "game/level/cursor.h"
#include "gfx/display.h"
#include "gfx/message.h"
#include "files/log.h"
#include "files/profile.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"
#include "sound/script.h"
#include "sound/sound.h"
#include "ui/menu_resources.h"
#include "ui/wnd.h"

namespace {

constexpr const char* kGameIni = "game.ini";

void logMessageBox(const char* text, const char* caption) { errPrint("%s: %s\n", caption, text); }
int graphicsMessageBox(const char* text, const char* caption) {
  return appMessageBox(text, caption, kMbOk);
}

// A problem that ends the run before the window exists: stderr and gerr.log.
int refuse(const char* what) {
  std::fprintf(stderr, "hotel: %s\n", what);
  errPrint("%s\n", what);
  return 0;
}

cJoystick g_joystick;

void sendJoystickMessage(const PlatMessage& m) { appWindowProc(m); }

// The message loop: messages first; a frame whenever none waits.
void messageLoop(const AppShellState& s) {
  for (;;) {
    PlatMessage m;
    if (platPeekMessage(&m)) {
      if (m.kind == PlatMsg::Quit) return;
      appWindowProc(m);
      continue;
    }
    if (!s.active) {
      if (!s.alwaysActive) {
        platWaitMessage();
        continue;
      }
      appSleep(100);
    }
    g_joystick.Poll();
    const uint64_t before = s.stepsRun;
    if (appFrame()) appCloseWindow();
    // Without a display to wait for, a frame with no logic step would spin.
    if (platIsHeadless() && s.stepsRun == before) appSleep(1);
  }
}

}  // namespace

int appRun(const AppOptions& options) {
  tmInit();
  appFillTrigTables();
  appTypedReset();
  appResetState();
  appSetMessageLog(logMessageBox);
  grSetMessageBoxHook(graphicsMessageBox);

  if (access(kGameIni, R_OK) != 0) return refuse("game.ini is missing or unreadable in the data folder");
  const std::string name = iniGetString(kGameIni, "main", "name");
  if (name.empty()) return refuse("game.ini names no game (section \"main\", key \"name\")");

  const std::string userFolder = appUserFolder(name);
  appMakeFolder(userFolder);
  if (access(".", W_OK) != 0) errSetLogFolder(userFolder.c_str());

  InstanceLock lock;
  if (!lock.Acquire(userFolder)) return 0;  // another copy runs: leave everything alone

  prfInit();
  prfSelect(kPrfWindowSection);
  WindowSettings ws = appReadWindowSettings(kGameIni);
  if (options.windowMode >= 0) ws.displayFlags = (ws.displayFlags & ~1u) | (options.windowMode ? 1u : 0u);
  AppShellState& s = appState();
  s.alwaysActive = iniGetInt(kGameIni, "main", "AlwaysActive");
  s.minimize = iniGetInt(kGameIni, "main", "Minimize");
  iniSetDebug(iniGetInt(kGameIni, "main", "debug") != 0);
  s.stepLimit = options.steps;

  if (!platInit(options.headless)) return refuse("the display could not be opened");
  int screenW = 0, screenH = 0;
  platScreenSize(&screenW, &screenH);
  appCentreOutside(&ws, screenW, screenH);
  s.windowX = ws.x;
  s.windowY = ws.y;
  if (!platWindowCreate(name.c_str(), ws.x, ws.y, ws.xs > 0 ? ws.xs : kScreenWidth,
                        ws.ys > 0 ? ws.ys : kScreenHeight, (ws.displayFlags & 1u) != 0)) {
    platQuit();
    return refuse("the window could not be created");
  }
  g_joystick.Init(&platformJoystickSource(), sendJoystickMessage);

  // appInit
  appSrand(options.seedGiven ? options.seed : platTicks());
  appSetEngines(appDefaultEngines());
  appDisplayInit(ws.displayFlags);
  sndInit();
  LoadSoundScript("data/sounds/sounds.ini");
  CreateCursor();
  auto root = std::make_unique<UIWnd>();
  appSetRootWindow(root.get());

  messageLoop(s);

  // appDone: the windows release their images and sounds before the engines close.
  appSetRootWindow(nullptr);
  root.reset();
  uiReleaseMenuResources();
  DestroyCursor();  // before the display frees every image the cursor still holds
  sndDone();
  grDone();
  appShowCursor(1);
  g_joystick.Stop();
  platJoystickCloseAll();
  if (!platIsHeadless()) {
    ws.displayFlags = appIsFullScreen();
    ws.x = s.windowX;
    ws.y = s.windowY;
    appSaveWindowSettings(ws);
  }
  platQuit();
  iniRelease();
  return 0;
}
