// The sound thread: every 50 ms it refills the rings of playing streams, ends the
// streams that do not loop once their data has been played, and steps fades.
#include <chrono>
#include <system_error>

#include "files/log.h"
#include "platform/audio.h"
#include "platform/run_loop.h"
#include "sound/engine_state.h"
#include "sound/file_snd.h"

namespace {

// Ends a running fade at once: restores the sound's own volume (a stopped sound
// must not start again at the volume of the fade's last step), calls the callback.
void endFade(CSoundDX* s) {
    if (s->FadeMode() == kSndFadeOutStop) sndStop(s);
    if (!s->stream) s->Set(sndflag::kQuant, false);
    s->SetFadeMode(0);
    s->fadeTimer = 0;
    sndSetVolume(s, s->volume);
    SndCallback callback = s->endCallback;
    s->endCallback = nullptr;
    if (callback) callback();
}

void stepFade(CSoundDX* s) {
    const int mode = s->FadeMode();
    if (mode == 0) return;
    s->fadeTimer -= kSndServiceMs;
    if (s->fadeTimer <= 0) {
        endFade(s);
        return;
    }
    const int k = mode == kSndFadeIn ? kSndFadeMs - s->fadeTimer : s->fadeTimer;
    if (s->buffer) {
        const float type = sndState().typeVolume[s->Type() & 1];
        audioSetVolume(s->buffer, Vol(type * s->volume * static_cast<float>(k) / kSndFadeMs));
    }
}

// Refills the ring behind the play cursor. Returns false when the cursor has not
// moved (nothing to do this pass, fade included), and stops a stream that does
// not loop once the cursor has played all of its data (up to the length, or to
// where the reader's data ended): the bytes it played are
// counted from the cursor's moves, so the stop comes no later than one pass after
// the last real sample, while the ring behind the data holds silence.
bool stepStream(CSoundDX* s) {
    constexpr uint32_t R = kSndRingBytes;
    const uint32_t cursor = audioGetPosition(s->buffer);
    const bool loop = s->Has(sndflag::kLoop);
    s->played += (cursor - s->lastCursor + R) % R;
    s->lastCursor = cursor;
    if (!loop && s->written > s->stream->length) s->written = s->stream->length;
    const uint32_t w = s->written % R;
    const uint32_t span = w <= cursor ? cursor - w : cursor - w + R;
    if (span == 0) return false;
    sndFill(s, w, span);
    // The data ends where the reader said it ended, even when the file's header
    // promised more (an Ogg stream with a wrong last granule claims hours).
    const uint32_t end = s->dataEnded ? s->written : s->stream->length;
    if (!loop && s->played >= end) {
        sndStop(s);
        if (s->FadeMode() != 0) endFade(s); // a fade-out waiting on its end finishes now
        return false;
    }
    return true;
}

void threadMain() {
    audioRaiseThreadPriority();
    SoundEngine& e = sndState();
    std::unique_lock sleep(e.sleepLock);
    while (!e.stopThread) {
        sleep.unlock();
        sndServicePass();
        sleep.lock();
        e.wake.wait_for(sleep, std::chrono::milliseconds(kSndServiceMs),
                        [&] { return e.stopThread; });
    }
}

} // namespace

void sndService(CSoundDX* s) {
    if (!s) return;
    SndGuard g(sndState().lock);
    if (s->stream && s->buffer && !stepStream(s)) return;
    stepFade(s);
}

void sndServicePass() {
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    for (size_t i = 0; i < e.list.size(); ++i) {
        CSound* s = e.list[i].get();
        if (s && s->Has(sndflag::kQuant)) sndService(dynamic_cast<CSoundDX*>(s));
    }
}

void sndStartThread() {
    SoundEngine& e = sndState();
    if (e.thread.joinable()) return;
    if (!platCanStartThreads()) {
        e.serviceFromFrames = true;
        return;
    }
    {
        std::lock_guard l(e.sleepLock);
        e.stopThread = false;
    }
    try {
        e.thread = std::thread(threadMain);
    } catch (const std::system_error&) {
        // Sounds still play; streams and fades just are not serviced.
        errPrint("WARNING: sndInit() cannot start the sound thread\n");
    }
}

void sndFramePass() {
    if (sndState().serviceFromFrames) sndServicePass();
}

void sndStopThread() {
    SoundEngine& e = sndState();
    e.serviceFromFrames = false;
    if (!e.thread.joinable()) return;
    {
        std::lock_guard l(e.sleepLock);
        e.stopThread = true;
    }
    e.wake.notify_all();
    e.thread.join();
}
