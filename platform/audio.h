#pragma once
// The audio device and its software mixer.
//
// One output: 44100 Hz, stereo, signed 16-bit. Sounds play from mixer buffers of
// their own PCM format (8 or 16 bits, mono or stereo, any common rate), resampled
// to the output rate. A buffer is static (played once or looping) or a streaming
// ring (always played looping, refilled behind its play cursor). Duplicates share
// the sample memory of their source with their own position and settings.
// Volume is attenuation in hundredths of a decibel (-10000 silent .. 0 full); pan
// attenuates the opposite channel by its amount in hundredths of a decibel
// (-10000 left only .. 10000 right only).
//
// The mixer's state sits behind one mutex shared with the device's callback. It can
// be opened without a device and rendered by hand (audioRender), which is how the
// tests listen to it.
#include <cstdint>

inline constexpr int kAudioRate = 44100;
inline constexpr int kAudioChannels = 2;
inline constexpr int kAudioVolumeMin = -10000;
inline constexpr int kAudioPanRight = 10000;

struct AudioFormat {
    int channels = 2; // 1 or 2
    int samplesPerSec = kAudioRate;
    int bitsPerSample = 16; // 8 (unsigned) or 16 (signed)
};

enum class AudioOutput {
    kDevice, // the default output device (fails on the dummy driver or without one)
    kNone,   // mixer only: rendered by audioRender (tests, tools)
};

// Opens the mixer with the given output; false (and nothing open) when the device
// cannot be opened.
bool audioOpen(AudioOutput output);
// Stops the device and releases every buffer.
void audioClose();
bool audioIsOpen();

// A buffer of `bytes` bytes of PCM data in the given format; 0 when the format is
// not supported, the size is 0 or the mixer is not open.
int audioCreateBuffer(const AudioFormat& format, uint32_t bytes);
// A buffer playing the same sample memory; 0 for an unknown id.
int audioDuplicate(int id);
void audioRelease(int id);
// Copies bytes into the buffer at offset, wrapping around its end. Returns the
// bytes copied (at most the buffer's size).
uint32_t audioWrite(int id, uint32_t offset, const void* data, uint32_t bytes);
uint32_t audioSize(int id);

void audioPlay(int id, bool looping);
// Stops where it is (the position is kept).
void audioStop(int id);
bool audioIsPlaying(int id);
// Play cursor in bytes: the next frame the mixer will take.
uint32_t audioGetPosition(int id);
void audioSetPosition(int id, uint32_t byteOffset);
void audioSetVolume(int id, int hundredthsDb);
void audioSetPan(int id, int pan);
// Buffers keep their memory on this platform: never lost, restoring does nothing.
bool audioIsLost(int id);
void audioRestore(int id);

// Mixes `frames` output frames (interleaved stereo) of every playing buffer and
// advances their play cursors, as the device would.
void audioRender(int16_t* out, int frames);

// Raises the calling thread to the highest priority the platform grants; failure
// is ignored.
void audioRaiseThreadPriority();

// Gain of an attenuation in hundredths of a decibel: 10^(dB/20); 0 at -10000.
double audioGain(int hundredthsDb);
