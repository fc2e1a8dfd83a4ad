// The sound classes: flag fields and what destroying a sound releases.
#include <cstring>

#include "base/text.h"
#include "platform/audio.h"
#include "sound/file_snd.h"
#include "sound/sound.h"

namespace {
uint32_t field(uint32_t flags, uint32_t mask, int shift, int value) {
    return (flags & ~mask) | ((static_cast<uint32_t>(value) << shift) & mask);
}
} // namespace

CSound::~CSound() = default;

void CSound::SetType(int type) {
    flags = field(flags, sndflag::kTypeMask, sndflag::kTypeShift, type);
}
void CSound::SetFadeMode(int mode) {
    flags = field(flags, sndflag::kFadeMask, sndflag::kFadeShift, mode);
}
void CSound::SetVariantCount(int count) {
    flags = field(flags, sndflag::kVariantMask, sndflag::kVariantShift, count);
}
void CSound::SetName(const char* text) {
    copyCut(name, text);
}

CSoundDX::CSoundDX() = default;

CSoundDX::~CSoundDX() {
    if (buffer) {
        audioStop(buffer);
        audioRelease(buffer);
    }
}

void CSoundDX::SetFileName(const char* text) {
    copyCut(fileName, text);
}

// Variants shared with another event may be gone already; sndFree leaves those alone.
CSoundEvent::~CSoundEvent() {
    for (int i = 0; i < VariantCount() && i < kSndMaxVariants; ++i)
        sndFree(variants[static_cast<size_t>(i)]);
}
