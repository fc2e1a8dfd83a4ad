// Placeholder engine: silent, keeps no sounds. Replaced by the real engine.
#include <cmath>
#include <cstring>

#include "sound/file_snd.h"
#include "sound/music.h"
#include "sound/script.h"
#include "sound/sound.h"

CSound::~CSound() = default;
void CSound::SetType(int type) {
  // Clears the type bits, then sets them from type shifted into place; the mask keeps a value too
  // wide for the field from spilling into the other flags.
  flags = (flags & ~sndflag::kTypeMask) | ((static_cast<uint32_t>(type) << sndflag::kTypeShift) & sndflag::kTypeMask);
}
void CSound::SetFadeMode(int mode) {
  // Same clear-and-set as SetType, on the fade bits.
  flags = (flags & ~sndflag::kFadeMask) | ((static_cast<uint32_t>(mode) << sndflag::kFadeShift) & sndflag::kFadeMask);
}
void CSound::SetVariantCount(int count) {
  flags = (flags & ~sndflag::kVariantMask) |
          ((static_cast<uint32_t>(count) << sndflag::kVariantShift) & sndflag::kVariantMask);
}
void CSound::SetName(const char* text) {
  // A null text copies as empty; a longer one is cut to sizeof name - 1 characters, and the last
  // byte is set to 0 because strncpy leaves a full-length copy unterminated.
  std::strncpy(name, text ? text : "", sizeof name - 1);
  name[sizeof name - 1] = 0;
}
CSoundDX::CSoundDX() = default;
CSoundDX::~CSoundDX() = default;
void CSoundDX::SetFileName(const char* text) {
  std::strncpy(fileName, text ? text : "", sizeof fileName - 1);
  fileName[sizeof fileName - 1] = 0;
}
CSoundEvent::~CSoundEvent() = default;

void sndInit(void*) {}
void sndDone() {}
// Nothing is created or found: each of these lookups and creations returns null, so callers get no
// sound object.
CSound* CreateSoundDX(const char*, int) { return nullptr; }
CSoundEvent* CreateSoundEvent(const char*, int) { return nullptr; }
CSound* sndFind(const char*) { return nullptr; }
CSound* sndPlay(const char*, int) { return nullptr; }
CSound* sndInstance(const char*, int) { return nullptr; }
CSound* sndInstantiate(CSound*) { return nullptr; }
void sndStart(CSound*, int) {}
void sndStop(CSound*) {}
void sndPause(CSound*) {}
bool sndIsPlaying(CSound*) { return false; }
void sndSetVolume(CSound*, float) {}
void sndSetPan(CSound*, float) {}
void sndSetTypeVolume(float, int) {}
// Reports full volume whatever sndSetTypeVolume was given, since that call stores nothing.
float sndGetTypeVolume(int) { return 1.0f; }
void sndFade(CSound*, int, SndCallback) {}
void sndActivate(bool) {}
void sndFree(CSound*) {}
void sndCollect() {}
// A null sound yields an empty name rather than a null pointer.
const char* sndName(CSound* s) { return s ? s->name : ""; }
void sndDBGOut() {}
int Vol(float) { return 0; }
int Pan(float) { return 0; }
void LoadSoundScript(const char*) {}
CSound* CreateSoundDXScript(const char*, const char*) { return nullptr; }
CSound* LoadMusic(const char*) { return nullptr; }
void PlayMusic(const char*, bool) {}
void StopMusic() {}
bool MusicIsPlaying() { return false; }
// Open reports 1 for any name, while both reads below return 0 bytes.
int CFileSND::Open(const char*) { return 1; }
uint32_t CFileSND::Read(void*, uint32_t, bool) { return 0; }
uint32_t CFileSND::ReadSome(uint8_t*, uint32_t) { return 0; }
std::unique_ptr<CFileSND> sndMakeReader(const char*) { return nullptr; }
