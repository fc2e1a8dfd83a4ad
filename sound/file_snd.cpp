#include "sound/file_snd.h"

#include <cstring>

#include "files/res.h"
#include "sound/file_ogg.h"
#include "sound/file_wav.h"

int CFileSND::Open(const char* /*name*/) {
    return 1;
}

uint32_t CFileSND::Read(void* buffer, uint32_t bytes, bool loop) {
    return ReadWithEnd(buffer, bytes, loop);
}

uint32_t CFileSND::ReadSome(uint8_t* /*buffer*/, uint32_t /*length*/) {
    return 0;
}

uint32_t CFileSND::ReadWithEnd(void* buffer, uint32_t bytes, bool loop) {
    auto* out = static_cast<uint8_t*>(buffer);
    uint32_t sum = 0;
    bool dataSinceRewind = position > 0;
    while (sum < bytes) {
        uint32_t got = ReadSome(out + sum, bytes - sum);
        if (got > 0) {
            sum += got;
            dataSinceRewind = true;
            continue;
        }
        // The data ended. A looping read starts again from the beginning, unless the
        // data gave nothing since the last rewind (empty or undecodable): then it ends.
        if (!loop || !dataSinceRewind) break;
        Rewind();
        dataSinceRewind = false;
    }
    // Silence of the format: 8-bit PCM is unsigned, its silence is 128.
    std::memset(out + sum, format.bitsPerSample == 8 ? 128 : 0, bytes - sum);
    return sum;
}

std::unique_ptr<CFileSND> sndMakeReader(const char* fileName) {
    if (!fileName) return nullptr;
    if (resHasExt(fileName, "wav")) return std::make_unique<CFileWAV>();
    if (resHasExt(fileName, "ogg")) return std::make_unique<CFileOGG>();
    return nullptr;
}
