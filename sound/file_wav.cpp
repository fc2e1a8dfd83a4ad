/*
 * Reads RIFF WAVE data from a file or a memory block. Open and OpenMemory first reset everything
 * through Close, then Parse walks the chunks to set format, dataOffset_, claimedLength and length.
 * After that, ReadSome copies bytes straight from the source at dataOffset_ plus position, and the
 * base class's ReadWithEnd adds looping and silence on top. The playable length is cut to the
 * bytes really in the file and to whole frames.
 */
#include "sound/file_wav.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Reads the 16-byte "fmt " body and sets extraSize to 0, since any extension is not read.
// blockAlign must equal the channel count times bytes per sample, for example 2 channels at 16
// bits gives 4. Because channels and bitsPerSample are both checked above 0, an accepted
// blockAlign is never 0.
bool parseFormat(const uint8_t* p, WaveFormat& f) {
    f.formatTag = le16(p);
    f.channels = le16(p + 2);
    f.samplesPerSec = le32(p + 4);
    f.avgBytesPerSec = le32(p + 8);
    f.blockAlign = le16(p + 12);
    f.bitsPerSample = le16(p + 14);
    f.extraSize = 0;
    // Only PCM whose frames are whole bytes can be played.
    return f.formatTag == kWaveFormatPcm && f.channels > 0 && f.samplesPerSec > 0 &&
           f.bitsPerSample > 0 && f.bitsPerSample % 8 == 0 &&
           f.blockAlign == f.channels * (f.bitsPerSample / 8);
}

} // namespace

int CFileWAV::Open(const char* name) {
    Close(0);
    if (!source_.OpenFile(name)) return 1;
    return Parse();
}

int CFileWAV::OpenMemory(const uint8_t* data, size_t size) {
    Close(0);
    source_.OpenMemory(data, size);
    return Parse();
}

// Walks the chunks after the RIFF header up to the end of the file (chunk sizes,
// the RIFF size included, are often wrong in the wild; the file's end is not).
int CFileWAV::Parse() {
    uint8_t header[12];
    if (source_.ReadAt(0, header, sizeof header) != sizeof header ||
        std::memcmp(header, "RIFF", 4) != 0)
        return Close(2);
    const uint64_t end = source_.Size();
    bool haveFormat = false;
    bool haveData = false;
    uint64_t dataSize = 0;
    uint64_t offset = 12;
    // The walk ends once both chunks are found, or when another 8-byte chunk header would not fit
    // before the end.
    while (offset + 8 <= end && !(haveFormat && haveData)) {
        uint8_t chunk[8];
        if (source_.ReadAt(offset, chunk, 8) != 8) break;
        const uint64_t body = offset + 8;
        const uint32_t size = le32(chunk + 4);
        if (!haveFormat && std::memcmp(chunk, "fmt ", 4) == 0) {
            uint8_t fmt[16];
            if (size < sizeof fmt || source_.ReadAt(body, fmt, sizeof fmt) != sizeof fmt)
                return Close(2);
            if (!parseFormat(fmt, format)) return Close(2);
            haveFormat = true;
        } else if (!haveData && std::memcmp(chunk, "data", 4) == 0) {
            dataOffset_ = body;
            claimedLength = size;
            // claimedLength keeps the header's size, while dataSize is cut to what lies in the
            // file: a size of 1000 with 600 bytes after body gives 600.
            dataSize = std::min<uint64_t>(size, end - body);
            haveData = true;
        }
        // A chunk of size 7 puts the next header at body + 8.
        offset = body + size + (size & 1); // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData) return Close(2);
    dataSize = std::min<uint64_t>(dataSize, UINT32_MAX);
    // Drops a trailing partial frame: 601 bytes with blockAlign 4 gives 600.
    length = static_cast<uint32_t>(dataSize - dataSize % format.blockAlign);
    Rewind();
    return 0;
}

void CFileWAV::Rewind() {
    position = 0;
}

uint32_t CFileWAV::ReadSome(uint8_t* buffer, uint32_t count) {
    // A short ReadAt moves position only by the bytes it got.
    if (!source_.IsOpen() || position >= length) return 0;
    count = std::min(count, length - position);
    auto got = static_cast<uint32_t>(source_.ReadAt(dataOffset_ + position, buffer, count));
    position += got;
    return got;
}

int CFileWAV::Close(int code) {
    source_.Close();
    length = 0;
    claimedLength = 0;
    position = 0;
    dataOffset_ = 0;
    return code;
}
