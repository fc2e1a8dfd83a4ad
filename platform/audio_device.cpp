// The SDL audio device feeding the one mixer, and the functions of platform/audio.h.
#include <SDL.h>

#include <atomic>

#include "platform/audio.h"
#include "platform/audio_mixer.h"

namespace {

// The one mixer and device of the process. open is atomic so it can be read without the mixer's
// lock. startedSubsystem records whether this code started SDL's audio subsystem, so closing quits
// only what it started.
struct AudioState {
    AudioMixer mixer;
    std::atomic<bool> open{false};
    SDL_AudioDeviceID device = 0;
    bool startedSubsystem = false;
};

// Built on first use and kept for the rest of the program; the API functions and the device's
// callback thread share it.
AudioState& state() {
    static AudioState state;
    return state;
}

void callback(void* /*userdata*/, Uint8* stream, int len) {
    // SDL passes len in bytes, and a frame is two channels of two bytes, so 4096 bytes are 1024
    // frames.
    state().mixer.Render(reinterpret_cast<int16_t*>(stream), len / (2 * kAudioChannels));
}

bool openDevice(AudioState& s) {
    // The dummy driver consumes nothing and plays nothing: treat it as no device.
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    if (driver && SDL_strcasecmp(driver, "dummy") == 0) return false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        s.startedSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = kAudioChannels;
    want.samples = 1024;
    want.callback = callback;
    SDL_AudioSpec have{};
    // With allowed changes 0, SDL converts to the requested format itself, so have is not
    // consulted.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (s.device == 0) {
        // A failed open undoes the subsystem start, so a later audioOpen starts from the same
        // state.
        if (s.startedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.startedSubsystem = false;
        return false;
    }
    // The callback runs only after the device is unpaused.
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

} // namespace

bool audioOpen(AudioOutput output) {
    AudioState& s = state();
    // An open mixer reports success whatever output is asked for now.
    if (s.open) return true;
    // kNone never touches SDL.
    if (output == AudioOutput::kDevice && !openDevice(s)) return false;
    s.open = true;
    return true;
}

void audioClose() {
    AudioState& s = state();
    // The device is closed before the buffers are released, so no callback can render from
    // released voices.
    if (s.device != 0) {
        SDL_CloseAudioDevice(s.device); // waits for the callback to finish
        s.device = 0;
    }
    if (s.startedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.startedSubsystem = false;
    s.mixer.ReleaseAll();
    s.open = false;
}

bool audioIsOpen() {
    return state().open;
}

int audioCreateBuffer(const AudioFormat& format, uint32_t bytes) {
    // Only creation checks open; the other calls go straight to the mixer, which finds no voice
    // after audioClose.
    return audioIsOpen() ? state().mixer.Create(format, bytes) : 0;
}
int audioDuplicate(int id) {
    return state().mixer.Duplicate(id);
}
void audioRelease(int id) {
    state().mixer.Release(id);
}
uint32_t audioWrite(int id, uint32_t offset, const void* data, uint32_t bytes) {
    return state().mixer.Write(id, offset, data, bytes);
}
uint32_t audioSize(int id) {
    return state().mixer.Size(id);
}
void audioPlay(int id, bool looping) {
    state().mixer.Play(id, looping);
}
void audioStop(int id) {
    state().mixer.Stop(id);
}
bool audioIsPlaying(int id) {
    return state().mixer.IsPlaying(id);
}
uint32_t audioGetPosition(int id) {
    return state().mixer.GetPosition(id);
}
void audioSetPosition(int id, uint32_t byteOffset) {
    state().mixer.SetPosition(id, byteOffset);
}
void audioSetVolume(int id, int hundredthsDb) {
    state().mixer.SetVolume(id, hundredthsDb);
}
void audioSetPan(int id, int pan) {
    state().mixer.SetPan(id, pan);
}
bool audioIsLost(int /*id*/) {
    return false;
}
void audioRestore(int /*id*/) {}
void audioRender(int16_t* out, int frames) {
    state().mixer.Render(out, frames);
}

void audioRaiseThreadPriority() {
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
}
