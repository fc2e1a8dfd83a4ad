// Fuzz target: the Ogg Vorbis reader over arbitrary bytes, read in pieces without
// and with loop (which must end even when nothing decodes).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound/file_ogg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFileOGG r;
    if (r.OpenMemory(data, size) != 0) return 0;
    std::vector<uint8_t> out(8192);
    for (int i = 0; i < 32; ++i)
        r.Read(out.data(), 8192, false);
    r.Rewind();
    for (int i = 0; i < 8; ++i)
        r.Read(out.data(), 8190, true);
    return 0;
}
