#pragma once
// Sound file readers: the PCM format and length of a file's data, handed out piece
// by piece, rewound at will. CFileWAV reads RIFF WAVE files, CFileOGG decodes Ogg
// Vorbis through vorbisfile.
//
// What the engine relies on: after a successful Open, format and length are valid
// and position is 0; Read never writes more than it is given; it returns the bytes
// of real data, and without loop fills the rest with silence; with loop it runs on
// from the start of the data without a gap. Rewind makes the next Read start at
// the first data byte. Broken files end a read as at the end of their data.
#include <cstddef>
#include <cstdint>
#include <memory>

// The wave format record (18 bytes on disk, little-endian).
struct WaveFormat {
    uint16_t formatTag = 0; // 1 = PCM
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};

inline constexpr uint16_t kWaveFormatPcm = 1;

class CFileSND {
public:
    virtual ~CFileSND() = default;
    // 0 on success; 1 when the file cannot be read, 2 when its data is refused.
    virtual int Open(const char* name);
    virtual void Rewind() {}
    // Bytes of real data written to buffer (at most length).
    virtual uint32_t Read(void* buffer, uint32_t length, bool loop);
    virtual int Close(int code) { return code; }
    // Once the data was read to its end: bytes at the end of the file that the reader
    // could make nothing of, a sign of a file cut short where the header cannot tell
    // (Ogg: a page cut off). 0 for a file that ends where its data does.
    virtual uint64_t BytesPastTheData() { return 0; }

    WaveFormat format;
    uint32_t length = 0; // bytes of PCM data
    // Bytes of PCM data the file's header claims. More than length when the file was cut
    // short, ends inside a sample, or (Ogg) gives a wrong end position: the data ends
    // early and the sound is shorter than made. The data checker names such files.
    uint64_t claimedLength = 0;
    uint32_t position = 0; // bytes handed out since the last rewind

protected:
    // Reads up to `length` bytes at the current position (never past the data) and
    // returns how many it produced; 0 means the data ended (or cannot be decoded).
    virtual uint32_t ReadSome(uint8_t* buffer, uint32_t length);
    // Read on top of ReadSome: loops back to the start or fills silence at the end.
    uint32_t ReadWithEnd(void* buffer, uint32_t length, bool loop);
};

// The reader for a file's extension ("wav" or "ogg", any case), unopened; none for
// any other name.
std::unique_ptr<CFileSND> sndMakeReader(const char* fileName);
