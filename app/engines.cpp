#include "app/engines.h"

#include "app/services/app_services.h"
#include "platform/window.h"
#include "sound/sound.h"

void appDisplayInit(uint32_t flags) {
  appSetDisplayFlags(flags);
  platWindowSetFullscreen((flags & 1u) != 0);
}

AppEngines appDefaultEngines() {
  AppEngines e;
  e.displayInit = appDisplayInit;
  e.soundActivate = sndActivate;
  e.soundDump = sndDBGOut;
  return e;
}
