// The sound list, start-up and shutdown of the engine, and the debug dump.

#include "base/text.h"
#include "files/log.h"
#include "platform/audio.h"
#include "sound/engine_state.h"

// One engine for the whole process, built on first use and shared by the main thread and the sound
// thread.
SoundEngine& sndState() {
    static SoundEngine engine;
    return engine;
}

namespace {

void startEngine(AudioOutput output, bool startThread) {
    SoundEngine& e = sndState();
    {
        SndGuard g(e.lock);
        // The list is reserved only on the first start, so a restart after sndDone keeps the
        // capacity it already has.
        if (e.list.capacity() == 0) e.list.reserve(kSndListStart);
        e.device = audioOpen(output);
    }
    // The sound thread is started only when a device was opened, after the lock is released.
    if (e.device && startThread) sndStartThread();
}

} // namespace

void sndInit(void* /*window*/) {
    startEngine(AudioOutput::kDevice, true);
}

void sndInitWithoutOutput(bool startThread) {
    startEngine(AudioOutput::kNone, startThread);
}

void sndDone() {
    SoundEngine& e = sndState();
    sndStopThread(); // the thread is out of sndService before anything is freed
    SndGuard g(e.lock);
    // Walks from the end and checks the index each time; freeing an event also frees its variants,
    // which leaves their slots empty, and sndFree does nothing with those.
    for (size_t i = e.list.size(); i-- > 0;) {
        if (i < e.list.size()) sndFree(e.list[i].get());
    }
    e.list.clear();
    // Both music pointers named sounds that were just freed.
    e.music = nullptr;
    e.pendingMusic = nullptr;
    audioClose();
    e.device = false;
}

void sndResetForTests() {
    sndDone();
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    e.typeVolume[0] = e.typeVolume[1] = 1.0f;
    e.seed = kSndSeedStart;
    e.pendingLoop = false;
}

// Compares by address only and takes no lock.
bool sndIsListed(const CSound* sound) {
    if (!sound) return false;
    for (const auto& s : sndState().list) {
        if (s.get() == sound) return true;
    }
    return false;
}

// First empty slot, or appended; a full table grows by half its size.
void sndAdd(std::unique_ptr<CSound> sound) {
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    for (auto& slot : e.list) {
        if (!slot) {
            slot = std::move(sound);
            return;
        }
    }
    // Capacity grows by half plus one: 0 becomes 1, 2 becomes 4, 10 becomes 16.
    if (e.list.size() == e.list.capacity())
        e.list.reserve(e.list.capacity() + e.list.capacity() / 2 + 1);
    e.list.push_back(std::move(sound));
}

CSound* CreateSoundDX(const char* fileName, int type) {
    auto s = std::make_unique<CSoundDX>();
    s->SetName(fileName);
    s->SetFileName(fileName);
    s->SetType(type);
    // Loading happens before the sound is listed, so the sound thread is not held up.
    if (sndOpen(s.get()) != 0) return nullptr;
    CSound* made = s.get();
    sndAdd(std::move(s));
    return made;
}

CSoundEvent* CreateSoundEvent(const char* name, int type) {
    auto s = std::make_unique<CSoundEvent>();
    s->SetName(name);
    s->SetType(type);
    CSoundEvent* made = s.get();
    sndAdd(std::move(s));
    return made;
}

CSound* sndFind(const char* name) {
    if (!name) return nullptr;
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    for (const auto& s : e.list) {
        // The first match in slot order wins when two sounds share a name.
        if (s && asciiEqualNoCase(s->name, name)) return s.get();
    }
    return nullptr;
}

void sndFree(CSound* sound) {
    if (!sound) return;
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    for (auto& slot : e.list) {
        if (slot.get() != sound) continue;
        // The slot is emptied before the destructor runs, so an event's nested sndFree calls
        // cannot find this sound again, and sndAdd may reuse the slot.
        std::unique_ptr<CSound> gone = std::move(slot);
        if (e.music == sound) e.music = nullptr;
        if (e.pendingMusic == sound) e.pendingMusic = nullptr;
        gone.reset(); // an event frees its variants here, which may empty other slots
        return;
    }
}

void sndCollect() {
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    // Freeing a sound can empty other slots, so each slot is read again at its index rather than
    // cached.
    for (size_t i = e.list.size(); i-- > 0;) {
        if (i >= e.list.size()) continue;
        CSound* s = e.list[i].get();
        if (s && s->Has(sndflag::kAuto) && !sndIsPlaying(s)) sndFree(s);
    }
}

const char* sndName(CSound* sound) {
    // A null sound gives an empty name rather than a null pointer.
    return sound ? sound->name : "";
}

void sndDBGOut() {
    SoundEngine& e = sndState();
    SndGuard g(e.lock);
    errPrint("--------------- sndDBGOut() - START -------------\n");
    for (size_t i = 0; i < e.list.size(); ++i) {
        CSound* s = e.list[i].get();
        if (!s) continue;
        errPrint("SoundLib[%d]\n", static_cast<int>(i));
        errPrint("name=%s\n", s->name);
        errPrint(s->Type() == SNDTYPE_MUSIC ? "sndMode=SNDTYPE_MUSIC\n"
                                            : "sndMode=SNDTYPE_SOUND\n");
        errPrint("bQuant=%d\n", s->Has(sndflag::kQuant) ? 1 : 0);
        errPrint("bAuto=%d\n", s->Has(sndflag::kAuto) ? 1 : 0);
        errPrint("IsPlay=%d\n", sndIsPlaying(s) ? 1 : 0);
    }
    errPrint("--------------- sndDBGOut() - FINISH -------------\n");
}
