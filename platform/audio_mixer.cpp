/*
 * Implements the software mixer. Voices live in owned slots addressed by id, the slot index plus
 * one, each with its own format, 32.32 play cursor, step, volume, pan and a shared pointer to its
 * sample bytes. Each method that touches the voices takes the mutex, so game-thread calls and
 * Render on the device thread never interleave. Render sums every playing voice into a float
 * stereo buffer, resampling by linear interpolation, then rounds and clamps the sum into 16-bit
 * output.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint64_t kOne = uint64_t{1} << 32; // one frame in 32.32 fixed point

bool supported(const AudioFormat& f) {
    // Other channel counts, sample sizes and rates outside 1000..192000 Hz are refused, and Create
    // then returns 0.
    return (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSec >= 1000 &&
           f.samplesPerSec <= 192000;
}

} // namespace

double audioGain(int hundredthsDb) {
    if (hundredthsDb <= kAudioVolumeMin) return 0.0;
    if (hundredthsDb >= 0) return 1.0;
    // -600 gives 10^(-0.3), about 0.501; both ends are exact, so -10000 is true silence.
    return std::pow(10.0, hundredthsDb / 2000.0);
}

AudioMixer::Voice* AudioMixer::Find(int id) {
    // Ids start at 1: 0, negative ids, ids past the end and released slots give null.
    if (id <= 0 || static_cast<size_t>(id) > voices_.size()) return nullptr;
    return voices_[static_cast<size_t>(id) - 1].get();
}

int AudioMixer::Create(const AudioFormat& format, uint32_t bytes) {
    if (!supported(format)) return 0;
    int blockAlign = format.channels * format.bitsPerSample / 8;
    // Fewer bytes than one frame give 0. Bytes beyond whole frames are allocated but never played:
    // 1001 bytes of 16-bit stereo make 250 frames.
    if (bytes < static_cast<uint32_t>(blockAlign)) return 0;
    auto v = std::make_unique<Voice>();
    v->format = format;
    v->blockAlign = blockAlign;
    v->frames = bytes / static_cast<uint32_t>(blockAlign);
    // Silence of the format: 8-bit samples are unsigned around 128.
    v->samples = std::make_shared<std::vector<uint8_t>>(bytes, format.bitsPerSample == 8 ? 128 : 0);
    // Source frames advanced per output frame: 22050 Hz gives 2^31, half a frame, and 44100 gives
    // exactly one.
    v->step = (static_cast<uint64_t>(format.samplesPerSec) << 32) / kAudioRate;
    std::lock_guard lock(mutex_);
    // The voice is built before locking; the lock covers only storing it.
    return Store(std::move(v));
}

int AudioMixer::Duplicate(int id) {
    std::lock_guard lock(mutex_);
    Voice* src = Find(id);
    if (!src) return 0;
    // The copy shares the sample vector and keeps volume, pan and gains, but starts stopped at
    // frame 0.
    auto v = std::make_unique<Voice>(*src);
    v->cursor = 0;
    v->playing = false;
    v->looping = false;
    return Store(std::move(v));
}

int AudioMixer::Store(std::unique_ptr<Voice> v) {
    // The first empty slot is reused, so a released id can come back for a new buffer.
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i]) {
            voices_[i] = std::move(v);
            return static_cast<int>(i) + 1;
        }
    }
    voices_.push_back(std::move(v));
    return static_cast<int>(voices_.size());
}

void AudioMixer::Release(int id) {
    // Declared before the guard so it is destroyed after it; a duplicate that shares the samples
    // keeps them alive.
    std::unique_ptr<Voice> gone; // freed after the lock is dropped
    std::lock_guard lock(mutex_);
    if (Find(id)) gone = std::move(voices_[static_cast<size_t>(id) - 1]);
}

void AudioMixer::ReleaseAll() {
    // As in Release, the old slots die after the lock is dropped, and ids start again from 1.
    std::vector<std::unique_ptr<Voice>> gone;
    std::lock_guard lock(mutex_);
    gone.swap(voices_);
}

uint32_t AudioMixer::Write(int id, uint32_t offset, const void* data, uint32_t bytes) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v || !data) return 0;
    std::vector<uint8_t>& mem = *v->samples;
    const auto size = static_cast<uint32_t>(mem.size());
    // At most one buffer's worth is copied, and the offset wraps: with size 100, offset 90 and 30
    // bytes, 10 go to the end and 20 to the start.
    bytes = std::min(bytes, size);
    offset %= size;
    const auto* src = static_cast<const uint8_t*>(data);
    uint32_t first = std::min(bytes, size - offset);
    std::memcpy(mem.data() + offset, src, first);
    std::memcpy(mem.data(), src + first, bytes - first);
    return bytes;
}

uint32_t AudioMixer::Size(int id) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    return v ? static_cast<uint32_t>(v->samples->size()) : 0;
}

void AudioMixer::Play(int id, bool looping) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->playing = true;
        v->looping = looping;
    }
}

void AudioMixer::Stop(int id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->playing = false;
}

bool AudioMixer::IsPlaying(int id) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    return v && v->playing;
}

uint32_t AudioMixer::GetPosition(int id) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return 0;
    // The whole frame under the cursor times the frame size, so a position is always a multiple of
    // blockAlign.
    return static_cast<uint32_t>(v->cursor >> 32) * static_cast<uint32_t>(v->blockAlign);
}

void AudioMixer::SetPosition(int id, uint32_t byteOffset) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        uint32_t frame = byteOffset / static_cast<uint32_t>(v->blockAlign);
        // Offsets past the end land on the last frame, and the fraction is reset to 0.
        v->cursor = static_cast<uint64_t>(std::min(frame, v->frames - 1)) << 32;
    }
}

void AudioMixer::UpdateGains(Voice& v) {
    auto gain = static_cast<float>(audioGain(v.volume));
    v.gainLeft = gain;
    v.gainRight = gain;
    // Pan to the right attenuates the left channel by its amount, and the reverse.
    if (v.pan > 0) v.gainLeft *= static_cast<float>(audioGain(-v.pan));
    if (v.pan < 0) v.gainRight *= static_cast<float>(audioGain(v.pan));
}

void AudioMixer::SetVolume(int id, int hundredthsDb) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        // Volume is clamped to -10000..0, and the gains are recomputed at once.
        v->volume = std::clamp(hundredthsDb, kAudioVolumeMin, 0);
        UpdateGains(*v);
    }
}

void AudioMixer::SetPan(int id, int pan) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->pan = std::clamp(pan, -kAudioPanRight, kAudioPanRight);
        UpdateGains(*v);
    }
}

// One sample as a 16-bit value (8-bit data is unsigned around 128).
float AudioMixer::Sample(const Voice& v, uint32_t frame, int channel) {
    const uint8_t* p =
        v.samples->data() + static_cast<size_t>(frame) * static_cast<size_t>(v.blockAlign);
    if (v.format.bitsPerSample == 8)
        return static_cast<float>((static_cast<int>(p[channel]) - 128) * 256);
    int16_t s;
    // memcpy avoids an aligned read; the value is taken in the machine's byte order.
    std::memcpy(&s, p + channel * 2, 2);
    return static_cast<float>(s);
}

void AudioMixer::MixVoice(Voice& v, float* accum, int frames) {
    // A mono voice reads channel 0 for both sides.
    const int right = v.format.channels == 2 ? 1 : 0;
    // The loop stops early when a one-shot ends, and the rest of its share of the output stays
    // silent.
    for (int i = 0; i < frames && v.playing; ++i) {
        auto frame = static_cast<uint32_t>(v.cursor >> 32);
        auto frac = static_cast<float>(static_cast<double>(v.cursor & (kOne - 1)) /
                                       static_cast<double>(kOne));
        // At the last frame the next frame is frame 0 when looping, and otherwise the last frame
        // itself, so a one-shot never reads past its data.
        uint32_t next = frame + 1 < v.frames ? frame + 1 : (v.looping ? 0 : frame);
        float l = Sample(v, frame, 0);
        float r = Sample(v, frame, right);
        if (frac != 0.0f) { // linear interpolation between this frame and the next
            l += (Sample(v, next, 0) - l) * frac;
            r += (Sample(v, next, right) - r) * frac;
        }
        accum[2 * i] += l * v.gainLeft;
        accum[2 * i + 1] += r * v.gainRight;
        v.cursor += v.step;
        // Looping subtracts the length and keeps any overshoot: with step 2^33 on 250 frames,
        // frame 249 moves to 251 and wraps to 1.
        if ((v.cursor >> 32) >= v.frames) {
            if (v.looping) {
                v.cursor -= static_cast<uint64_t>(v.frames) << 32;
            } else { // a buffer played once ends at its start, ready to play again
                v.playing = false;
                v.cursor = 0;
            }
        }
    }
}

void AudioMixer::Render(int16_t* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    // The float buffer is reused between calls; assign zeroes it at the size now asked for.
    accum_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (auto& v : voices_) {
        if (v && v->playing) MixVoice(*v, accum_.data(), frames);
    }
    for (size_t i = 0; i < accum_.size(); ++i) {
        // Sums are rounded, then clamped to the 16-bit range, so several loud voices clip instead
        // of wrapping.
        float s = std::nearbyint(accum_[i]);
        out[i] = static_cast<int16_t>(std::clamp(s, -32768.0f, 32767.0f));
    }
}
