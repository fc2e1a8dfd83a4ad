#pragma once
// The software mixer behind platform/audio.h (no SDL here): a table of buffers,
// each a view on shared sample memory with its own cursor, volume and pan.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio.h"

class AudioMixer {
public:
    int Create(const AudioFormat& format, uint32_t bytes);
    int Duplicate(int id);
    void Release(int id);
    void ReleaseAll();
    uint32_t Write(int id, uint32_t offset, const void* data, uint32_t bytes);
    uint32_t Size(int id);
    void Play(int id, bool looping);
    void Stop(int id);
    bool IsPlaying(int id);
    uint32_t GetPosition(int id);
    void SetPosition(int id, uint32_t byteOffset);
    void SetVolume(int id, int hundredthsDb);
    void SetPan(int id, int pan);
    void Render(int16_t* out, int frames);

private:
    struct Voice {
        AudioFormat format;
        int blockAlign = 0;
        uint32_t frames = 0; // whole frames in the sample memory
        std::shared_ptr<std::vector<uint8_t>> samples;
        uint64_t cursor = 0; // play position in frames, 32.32 fixed point
        uint64_t step = 0;   // source frames per output frame, 32.32 fixed point
        bool playing = false;
        bool looping = false;
        int volume = 0;
        int pan = 0;
        float gainLeft = 1.0f;
        float gainRight = 1.0f;
    };

    Voice* Find(int id);                 // with the lock held
    int Store(std::unique_ptr<Voice> v); // first free slot; with the lock held; returns the id
    static void UpdateGains(Voice& v);
    static float Sample(const Voice& v, uint32_t frame, int channel);
    static void MixVoice(Voice& v, float* accum, int frames);

    std::mutex mutex_;
    std::vector<std::unique_ptr<Voice>> voices_; // id = index + 1
    std::vector<float> accum_;
};
