#pragma once
// Ogg Vorbis encoding of stereo float audio (libvorbisenc), for the music tracks.
#include <cstdint>
#include <vector>

namespace content::audio {

// Interleaved-free stereo: left and right of equal length, samples in -1..1 at 44100 Hz.
// Quality -0.1..1 (libvorbis VBR scale). The stream serial number is fixed, so the same
// samples always give the same bytes.
std::vector<uint8_t> encodeOggVorbis(const std::vector<float>& left,
                                     const std::vector<float>& right, float quality);

} // namespace content::audio
