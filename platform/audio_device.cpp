// The SDL audio device feeding the one mixer, and the functions of platform/audio.h.
#include <SDL.h>

#include <atomic>

#include "platform/audio.h"
#include "platform/audio_mixer.h"

namespace {

struct AudioState {
    AudioMixer mixer;
    std::atomic<bool> open{false};
    SDL_AudioDeviceID device = 0;
    bool startedSubsystem = false;
};

AudioState& State() {
    static AudioState state;
    return state;
}

void Callback(void* /*userdata*/, Uint8* stream, int len) {
    State().mixer.Render(reinterpret_cast<int16_t*>(stream), len / (2 * kAudioChannels));
}

bool OpenDevice(AudioState& s) {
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
    want.callback = Callback;
    SDL_AudioSpec have{};
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (s.device == 0) {
        if (s.startedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.startedSubsystem = false;
        return false;
    }
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

} // namespace

bool audioOpen(AudioOutput output) {
    AudioState& s = State();
    if (s.open) return true;
    if (output == AudioOutput::kDevice && !OpenDevice(s)) return false;
    s.open = true;
    return true;
}

void audioClose() {
    AudioState& s = State();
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
    return State().open;
}

int audioCreateBuffer(const AudioFormat& format, uint32_t bytes) {
    return audioIsOpen() ? State().mixer.Create(format, bytes) : 0;
}
int audioDuplicate(int id) {
    return State().mixer.Duplicate(id);
}
void audioRelease(int id) {
    State().mixer.Release(id);
}
uint32_t audioWrite(int id, uint32_t offset, const void* data, uint32_t bytes) {
    return State().mixer.Write(id, offset, data, bytes);
}
uint32_t audioSize(int id) {
    return State().mixer.Size(id);
}
void audioPlay(int id, bool looping) {
    State().mixer.Play(id, looping);
}
void audioStop(int id) {
    State().mixer.Stop(id);
}
bool audioIsPlaying(int id) {
    return State().mixer.IsPlaying(id);
}
uint32_t audioGetPosition(int id) {
    return State().mixer.GetPosition(id);
}
void audioSetPosition(int id, uint32_t byteOffset) {
    State().mixer.SetPosition(id, byteOffset);
}
void audioSetVolume(int id, int hundredthsDb) {
    State().mixer.SetVolume(id, hundredthsDb);
}
void audioSetPan(int id, int pan) {
    State().mixer.SetPan(id, pan);
}
bool audioIsLost(int /*id*/) {
    return false;
}
void audioRestore(int /*id*/) {}
void audioRender(int16_t* out, int frames) {
    State().mixer.Render(out, frames);
}

void audioRaiseThreadPriority() {
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
}
