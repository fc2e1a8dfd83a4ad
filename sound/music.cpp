// Music: one track at a time, changed with a one-second fade out and fade in.
#include "sound/music.h"

#include <cstring>
#include <string>

#include "base/text.h"
#include "files/ini.h"
#include "sound/engine_state.h"

namespace {

struct Loaded {
    CSound* sound = nullptr;
    bool isCopy = false;
};

Loaded load(const char* name) {
    Loaded r;
    if (!name) return r;
    std::string file;
    float maxVolume = 0.0f;
    const size_t n = std::strlen(name);
    if (n >= 4 && std::strcmp(name + n - 4, ".ogg") == 0) {
        file = name;
    } else { // a section of the music list
        file = iniGetString(kMusicListFile, name, "name");
        maxVolume = iniGetFloat(kMusicListFile, name, "maxvolume");
    }
    r.isCopy = !file.empty() && sndFind(file.c_str()) != nullptr;
    r.sound = sndInstance(file.c_str(), SNDTYPE_MUSIC);
    if (r.sound && maxVolume > 0.01f) sndSetVolume(r.sound, maxVolume);
    return r;
}

// Frees a track that is no longer current when it was a copy made for it.
void drop(CSound* track, bool isCopy) {
    SoundEngine& e = sndState();
    if (track && isCopy && track != e.music && track != e.pendingMusic) sndFree(track);
}

bool isCurrentName(const char* name) {
    SoundEngine& e = sndState();
    return asciiEqualNoCase(name, e.music->name) || asciiEqualNoCase(name, e.musicRequest.c_str());
}

// End of a fade on the current track: a pending track takes its place and fades in.
void endOfFade() {
    SoundEngine& e = sndState();
    if (!e.pendingMusic) return;
    CSound* old = e.music;
    const bool oldIsCopy = e.musicIsCopy;
    e.music = e.pendingMusic;
    e.musicIsCopy = e.pendingIsCopy;
    e.musicRequest = e.pendingRequest;
    e.pendingMusic = nullptr;
    drop(old, oldIsCopy);
    sndFade(e.music, kSndFadeIn, nullptr);
    sndStart(e.music, e.pendingLoop ? 1 : 0);
}

} // namespace

CSound* LoadMusic(const char* name) {
    SndGuard g(sndState().lock);
    return load(name).sound;
}

void PlayMusic(const char* name, bool loop) {
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    const bool noName = !name || !*name;
    const bool playing = e.music && sndIsPlaying(e.music);
    if (!e.music || (!playing && !noName && !isCurrentName(name))) {
        CSound* old = e.music;
        const bool oldIsCopy = e.musicIsCopy;
        Loaded next = load(name);
        e.music = next.sound;
        e.musicIsCopy = next.isCopy;
        e.musicRequest = name ? name : "";
        drop(old, oldIsCopy);
        sndFade(e.music, kSndFadeIn, endOfFade);
        sndStart(e.music, loop ? 1 : 0);
        return;
    }
    if (!playing) { // the same track, stopped: start it again
        sndStart(e.music, loop ? 1 : 0);
        return;
    }
    if (noName || isCurrentName(name)) return;
    CSound* oldPending = e.pendingMusic;
    const bool oldPendingIsCopy = e.pendingIsCopy;
    Loaded next = load(name);
    e.pendingMusic = next.sound;
    e.pendingIsCopy = next.isCopy;
    e.pendingRequest = name;
    e.pendingLoop = loop;
    drop(oldPending, oldPendingIsCopy);
    sndStart(e.music, -1); // keeps it playing while it fades out
    sndFade(e.music, kSndFadeOutStop, endOfFade);
}

void StopMusic() {
    SndGuard g(sndState().lock);
    sndStop(sndState().music);
}

bool MusicIsPlaying() {
    SndGuard g(sndState().lock);
    return sndIsPlaying(sndState().music);
}
