// Starting, stopping, pausing, volume, pan and fades of single sounds.
#include <algorithm>

#include "platform/audio.h"
#include "sound/engine_state.h"
#include "sound/file_snd.h"

namespace {

CSoundDX* asDx(CSound* s) {
    return dynamic_cast<CSoundDX*>(s);
}

float typeVolume(const CSound* s) {
    return sndState().typeVolume[s->Type() & 1];
}

} // namespace

void sndStart(CSound* sound, int loop) {
    if (!sound) return;
    SndGuard g(sndState().lock);
    // A loop of -1 keeps the loop flag as it stands, so a resumed or fading sound keeps its
    // earlier setting.
    if (loop != -1) sound->Set(sndflag::kLoop, loop != 0);
    CSoundDX* s = asDx(sound);
    // Only a CSoundDX with a buffer plays; any other sound only gets its loop flag set.
    if (!s || !s->buffer) return;
    if (audioIsLost(s->buffer)) audioRestore(s->buffer);
    const bool looping = s->Has(sndflag::kLoop);
    // A ring primed for the other loop flag would end (or repeat) wrongly when the
    // data is shorter than the ring: fill it again for this start.
    if (s->stream && s->primed && s->primedLoop != looping) sndPrime(s);
    // Clearing primed means the refill check above applies only to the first start after a prime.
    s->primed = false;
    audioPlay(s->buffer, looping || s->stream); // the ring always loops
    s->Set(sndflag::kPlaying, true);
    if (s->stream) s->Set(sndflag::kQuant, true);
}

void sndStop(CSound* sound) {
    if (!sound) return;
    SndGuard g(sndState().lock);
    sound->Set(sndflag::kQuant, false);
    CSoundDX* s = asDx(sound);
    if (!s || !s->buffer) return;
    audioStop(s->buffer);
    // The buffer position goes back to 0 and a stream is primed again. sndPause does neither of
    // these, so a later sndStart with -1 continues where the sound stopped.
    audioSetPosition(s->buffer, 0);
    if (s->stream) sndPrime(s); // the next start begins at the beginning
    s->Set(sndflag::kPlaying, false);
}

void sndPause(CSound* sound) {
    if (!sound) return;
    SndGuard g(sndState().lock);
    sound->Set(sndflag::kQuant, false);
    CSoundDX* s = asDx(sound);
    if (s && s->buffer) audioStop(s->buffer);
    sound->Set(sndflag::kPlaying, false);
}

bool sndIsPlaying(CSound* sound) {
    if (!sound) return false;
    SndGuard g(sndState().lock);
    // An event counts as playing when any of its variants still in the list is playing.
    if (auto* ev = dynamic_cast<CSoundEvent*>(sound)) {
        for (int i = 0; i < ev->VariantCount(); ++i) {
            CSound* v = ev->variants[static_cast<size_t>(i)];
            if (sndIsListed(v) && sndIsPlaying(v)) return true;
        }
        return false;
    }
    CSoundDX* s = asDx(sound);
    // The flag is refreshed from the device, so a buffer that ended on its own clears kPlaying
    // here.
    if (!s || !s->buffer || !s->Has(sndflag::kPlaying)) return false;
    const bool playing = audioIsPlaying(s->buffer);
    s->Set(sndflag::kPlaying, playing);
    return playing;
}

void sndSetVolume(CSound* sound, float volume) {
    CSoundDX* s = asDx(sound);
    if (!s) return;
    SndGuard g(sndState().lock);
    s->volume = volume;
    // The device gets the sound's volume times its type's volume: 0.5 with a type volume of 0.8
    // passes 0.4 to Vol.
    if (s->buffer) audioSetVolume(s->buffer, Vol(volume * typeVolume(s)));
}

void sndSetPan(CSound* sound, float position) {
    CSoundDX* s = asDx(sound);
    if (!s) return;
    SndGuard g(sndState().lock);
    // The stored pan is scaled by position and clamped, without being stored itself: a pan of 0.8
    // at position 1.5 gives 1.2, clamped to 1.0.
    if (s->buffer) audioSetPan(s->buffer, Pan(std::clamp(s->pan * position, -1.0f, 1.0f)));
}

void sndSetTypeVolume(float volume, int type) {
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    e.typeVolume[type & 1] = volume;
    // Each sound's own volume is applied again so the new type volume takes effect; empty entries
    // are skipped.
    for (size_t i = e.list.size(); i-- > 0;) {
        if (CSound* s = e.list[i].get()) sndSetVolume(s, s->volume);
    }
}

float sndGetTypeVolume(int type) {
    SndGuard g(sndState().lock);
    return sndState().typeVolume[type & 1];
}

void sndFade(CSound* sound, int mode, SndCallback endCallback) {
    CSoundDX* s = asDx(sound);
    if (!s) return;
    SndGuard g(sndState().lock);
    s->SetFadeMode(mode);
    s->Set(sndflag::kQuant, true);
    s->fadeTimer = kSndFadeMs;
    s->endCallback = endCallback;
    // A fade-in starts from silence on the device; fadeTimer starts at kSndFadeMs.
    if (mode == kSndFadeIn && s->buffer) audioSetVolume(s->buffer, Vol(0.0f));
}

void sndActivate(bool active) {
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    for (size_t i = e.list.size(); i-- > 0;) {
        CSound* s = e.list[i].get();
        // Events are skipped. Only sounds that were playing at the loss of focus get
        // kPausedByFocus, so regaining focus resumes just those.
        if (!s || dynamic_cast<CSoundEvent*>(s)) continue;
        if (!active && sndIsPlaying(s)) {
            s->Set(sndflag::kPausedByFocus, true);
            sndPause(s);
        } else if (active && s->Has(sndflag::kPausedByFocus)) {
            s->Set(sndflag::kPausedByFocus, false);
            sndStart(s, -1); // continues where it paused
            // A fade the focus loss paused goes on with its sound.
            if (s->FadeMode() != 0) s->Set(sndflag::kQuant, true);
        }
    }
}
