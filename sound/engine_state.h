#pragma once
// The sound engine's state, one of each for the whole program, in one place, and
// the hooks tests use to drive the engine without a device or a thread.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/sound.h"

inline constexpr uint32_t kSndRingBytes = 131072;    // streaming ring
inline constexpr uint32_t kSndStaticLimit = 1048576; // longer data streams
inline constexpr int kSndServiceMs = 50;
inline constexpr int kSndFadeMs = 1000;
inline constexpr size_t kSndListStart = 200;
inline constexpr uint32_t kSndSeedStart = 125423;

struct SoundEngine {
    // One lock over the list, every sound's fields, buffer and stream, and the music
    // state. Recursive: a fade's end callback runs under it and calls back in.
    std::recursive_mutex lock;
    std::vector<std::unique_ptr<CSound>> list; // empty slots are null
    float typeVolume[2] = {1.0f, 1.0f};
    uint32_t seed = kSndSeedStart;
    bool device = false;

    std::thread thread;
    std::mutex sleepLock;
    std::condition_variable wake;
    bool stopThread = false; // under sleepLock
    // The program cannot start threads (a web page without shared memory): the frame
    // loop runs the service passes instead (sndFramePass).
    bool serviceFromFrames = false;

    CSound* music = nullptr;        // the current track
    CSound* pendingMusic = nullptr; // waits for the current one to fade out
    bool pendingLoop = false;
    // Copies made for a track (not the first load of its file) are freed when the
    // track is replaced; otherwise every change of track would keep a stream open.
    bool musicIsCopy = false;
    bool pendingIsCopy = false;
    std::string musicRequest; // the name the current track was asked for by
    std::string pendingRequest;

    std::vector<uint8_t> scratch; // fill buffer of the service (under lock)
};

SoundEngine& sndState();
// Holds the engine's lock for a scope.
using SndGuard = std::lock_guard<std::recursive_mutex>;

// Opens the mixer without an output device (rendered by audioRender) so sounds get
// buffers; with startThread the real sound thread services them, otherwise the
// caller runs sndServicePass itself.
void sndInitWithoutOutput(bool startThread);
// Stops everything and puts the engine back to its state at program start.
void sndResetForTests();

// One pass of the sound thread: sndService on every sound with bQuant.
void sndServicePass();
void sndService(CSoundDX* sound);

// Internal steps shared by the engine's files (engine lock held).
int sndOpen(CSoundDX* sound);
void sndFill(CSoundDX* sound, uint32_t offset, uint32_t length);
void sndPrime(CSoundDX* sound);
bool sndIsListed(const CSound* sound);
void sndAdd(std::unique_ptr<CSound> sound);
void sndStartThread();
void sndStopThread();
