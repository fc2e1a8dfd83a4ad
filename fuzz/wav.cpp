// Fuzz target: the RIFF WAVE reader over arbitrary bytes, read whole, in pieces
// with loop, and after a rewind.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound/file_wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFileWAV r;
    if (r.OpenMemory(data, size) != 0) return 0;
    std::vector<uint8_t> out(4096);
    uint32_t total = 0;
    for (int i = 0; i < 64 && total <= r.length; ++i)
        total += r.Read(out.data(), 4096, false);
    r.Rewind();
    for (int i = 0; i < 8; ++i)
        r.Read(out.data(), 4093, true);
    return 0;
}
