// Inflation of compressed resources (8 unread bytes, 8 size digits, zlib stream).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "files/log.h"
#include "files/res.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/dev/shm/fuzz_resource_XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    static std::string folder = pattern;
    errSetLogFolder(pattern);
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ResBuffer out;
    std::size_t produced = resInflate(data, size, out);
    if (produced > 0) {
        // The buffer holds the data and 256 zeroed bytes after it.
        volatile uint8_t sink = out[produced - 1] | out[produced + 255];
        (void)sink;
    }
    return 0;
}
