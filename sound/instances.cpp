// Fire-and-forget effects and instances: copies of a sound that play without
// disturbing it, and the random choice of an event's variant.
#include "platform/audio.h"
#include "sound/engine_state.h"
#include "sound/file_snd.h"

namespace {

// Steps the variant generator and maps it onto 0..count-1.
int nextVariant(int count) {
    uint32_t& seed = sndState().seed;
    seed = seed * 214013u + 2531011u;
    return static_cast<int>((static_cast<uint32_t>(count) * ((seed >> 16) & 0x7FFF)) >> 15);
}

CSound* instantiateEvent(CSoundEvent* ev) {
    const int count = ev->VariantCount();
    if (count <= 0) return nullptr;
    CSound* variant = ev->variants[static_cast<size_t>(nextVariant(count))];
    // A variant freed on its own (or through another event) is gone from the list.
    if (!sndIsListed(variant)) return nullptr;
    if (variant->Has(sndflag::kOnce) && sndIsListed(ev->lastInstance) &&
        sndIsPlaying(ev->lastInstance))
        return nullptr;
    ev->lastInstance = sndInstantiate(variant);
    return ev->lastInstance;
}

CSound* instantiateDx(CSoundDX* src) {
    auto copy = std::make_unique<CSoundDX>();
    CSoundDX* s = copy.get();
    s->SetFileName(src->fileName);
    s->SetName(src->name);
    s->SetType(src->Type());
    s->volume = src->volume;
    s->Set(sndflag::kLoop, src->Has(sndflag::kLoop));
    if (src->stream) {
        if (sndOpen(s) != 0) return nullptr; // its own stream on the same file
    } else if (src->buffer) {
        s->buffer = audioDuplicate(src->buffer); // shares the sample memory
    }
    s->pan = src->pan;
    s->maxVolume = src->maxVolume;
    sndAdd(std::move(copy));
    return s;
}

} // namespace

CSound* sndInstantiate(CSound* sound) {
    if (!sound) return nullptr;
    SndGuard g(sndState().lock);
    if (auto* ev = dynamic_cast<CSoundEvent*>(sound)) return instantiateEvent(ev);
    if (auto* dx = dynamic_cast<CSoundDX*>(sound)) return instantiateDx(dx);
    return nullptr;
}

CSound* sndInstance(const char* name, int type) {
    if (!name || !*name) return nullptr;
    SndGuard g(sndState().lock);
    if (CSound* s = sndFind(name)) return sndInstantiate(s);
    return CreateSoundDX(name, type);
}

CSound* sndPlay(const char* name, int type) {
    sndCollect();
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    if (!name || !*name || e.typeVolume[type & 1] < 0.01f)
        return nullptr; // a muted type starts nothing
    CSound* s = sndFind(name);
    if (!s) { // not in the list: the name is a file, kept as the source of later plays
        s = CreateSoundDX(name, type);
        sndStart(s, 0);
        return s;
    }
    if (s->Has(sndflag::kOnce)) {
        if (sndIsPlaying(s)) return nullptr;
        sndStart(s, 0);
        return s;
    }
    CSound* i = sndInstantiate(s);
    if (!i) return nullptr;
    i->Set(sndflag::kAuto, true);
    sndStart(i, 0);
    return i;
}
