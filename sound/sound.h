#pragma once
// The sound engine: every effect and music track of the game.
//
// All sounds live in one sound list, found by name (ASCII case-insensitive), until
// they are freed or the engine stops. A sound is a plain sound with its own file
// (CSoundDX) or an event (CSoundEvent) that picks one of up to eight variants at
// random each time it plays. Files up to 1 MiB are loaded whole into a static
// buffer; longer files and all music stream through a 128 KiB ring that the sound
// thread refills every 50 ms. The same thread steps volume fades.
//
// Without an audio device the engine runs silent: sounds are made and listed but
// have no device buffer, and starting, stopping, volume and pan do nothing.
//
// Every operation runs on the main thread and accepts a null sound (doing nothing),
// sndInstantiate excepted. The sound thread shares the list under one engine lock.
#include <array>
#include <cstdint>
#include <memory>

inline constexpr int SNDTYPE_SOUND = 0;
inline constexpr int SNDTYPE_MUSIC = 1;

class CFileSND;

// Called on the sound thread when a fade ends (with the engine lock held, so it may
// call back into the engine).
using SndCallback = void (*)();

// Bits of CSound::flags.
namespace sndflag {
inline constexpr uint32_t kPlaying = 1u << 0;
inline constexpr uint32_t kLoop = 1u << 1;
inline constexpr int kTypeShift = 2;
inline constexpr uint32_t kTypeMask = 3u << kTypeShift;
inline constexpr uint32_t kQuant = 1u << 4; // serviced by the sound thread
inline constexpr uint32_t kAuto = 1u << 5;  // freed as soon as it is found stopped
inline constexpr int kFadeShift = 6;
inline constexpr uint32_t kFadeMask = 7u << kFadeShift;
inline constexpr int kVariantShift = 9;
inline constexpr uint32_t kVariantMask = 15u << kVariantShift;
inline constexpr uint32_t kPausedByFocus = 1u << 13;
inline constexpr uint32_t kOnce = 1u << 14;
} // namespace sndflag

inline constexpr int kSndFadeIn = 1;
inline constexpr int kSndFadeOutStop = 2;
inline constexpr int kSndMaxVariants = 8;
inline constexpr int kSndNameChars = 64; // 63 characters and the terminating zero

class CSound {
public:
    virtual ~CSound();

    bool Has(uint32_t bit) const { return (flags & bit) != 0; }
    void Set(uint32_t bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }
    int Type() const {
        return static_cast<int>((flags & sndflag::kTypeMask) >> sndflag::kTypeShift);
    }
    void SetType(int type);
    int FadeMode() const {
        return static_cast<int>((flags & sndflag::kFadeMask) >> sndflag::kFadeShift);
    }
    void SetFadeMode(int mode);
    int VariantCount() const {
        return static_cast<int>((flags & sndflag::kVariantMask) >> sndflag::kVariantShift);
    }
    void SetVariantCount(int count);
    void SetName(const char* text); // copies at most 63 characters

    uint32_t flags = 0;
    float volume = 1.0f;
    char name[kSndNameChars] = {};
};

class CSoundDX : public CSound {
public:
    CSoundDX();
    ~CSoundDX() override;
    void SetFileName(const char* text); // copies at most 63 characters

    char fileName[kSndNameChars] = {};
    int32_t fadeTimer = 0;  // milliseconds left of the running fade
    float maxVolume = 1.0f; // from the script
    float pan = 0.0f;       // pan factor -1..1 that scales every pan position
    SndCallback endCallback = nullptr;
    int buffer = 0;                   // mixer buffer id, 0 = none (silent)
    std::unique_ptr<CFileSND> stream; // only for a streamed sound
    uint32_t written = 0;             // bytes of real data handed to the ring since the start

    // Stream bookkeeping for the end of a stream that does not loop: the play cursor
    // seen by the last service pass and the bytes played since the start.
    uint32_t lastCursor = 0;
    uint64_t played = 0;
    // A read without loop got less data than asked: the reader's data has ended, and
    // `written` is its true length (whatever the file's header claimed).
    bool dataEnded = false;
    // The ring holds the data from the start, filled with this loop flag, and has
    // not been played yet (a start with another loop flag fills it again).
    bool primed = false;
    bool primedLoop = false;
};

class CSoundEvent : public CSound {
public:
    ~CSoundEvent() override;

    std::array<CSound*, kSndMaxVariants> variants{};
    CSound* lastInstance = nullptr;
};

// Opens the audio device and starts the sound thread (window: unused, the device is
// the process's default output). Without a device the engine runs silent.
void sndInit(void* window = nullptr);
// Stops the sound thread, frees every sound, closes the device.
void sndDone();
// Where the program cannot start threads, the sound thread's work (streams and fades)
// is done by calling this once a frame; it does nothing while the thread runs.
void sndFramePass();

CSound* CreateSoundDX(const char* fileName, int type);
CSoundEvent* CreateSoundEvent(const char* name, int type);
CSound* sndFind(const char* name);
// Plays a named sound once as a fire-and-forget effect (never loops).
CSound* sndPlay(const char* name, int type);
// A sound the caller starts, pans and may keep; not freed automatically.
CSound* sndInstance(const char* name, int type);
CSound* sndInstantiate(CSound* sound);
// loop: 0, 1, or -1 for the sound's own loop flag.
void sndStart(CSound* sound, int loop);
void sndStop(CSound* sound);
void sndPause(CSound* sound);
bool sndIsPlaying(CSound* sound);
void sndSetVolume(CSound* sound, float volume);
void sndSetPan(CSound* sound, float position);
void sndSetTypeVolume(float volume, int type);
float sndGetTypeVolume(int type);
// mode kSndFadeIn or kSndFadeOutStop; one second in 50 ms steps.
void sndFade(CSound* sound, int mode, SndCallback endCallback);
void sndActivate(bool active);
void sndFree(CSound* sound);
void sndCollect();
const char* sndName(CSound* sound);
// Writes the sound list to gerr.log (debug word "vwaudlist").
void sndDBGOut();

// Linear volume 0..1 to attenuation in hundredths of a decibel (-10000..0).
int Vol(float volume);
// Pan position -1..1 to the device's pan in hundredths of a decibel.
int Pan(float position);
