// Thin wrappers over buffered file I/O. Every name is resolved case-insensitively
// first, so data files are found whatever letter case or separator the caller uses.
#include <sys/stat.h>

#include "files/res.h"

ResHandle resOpen(const char* name, int mode) {
    if (!name || !*name) return nullptr;
    const std::string path = resResolvePath(name);
    const char* how = mode == 1 ? "rb" : mode == 2 ? "wb" : "r+b";
    std::FILE* f = std::fopen(path.c_str(), how);
    if (!f) return nullptr;
    // A folder opens for reading on this platform, but it is no resource.
    struct stat st {};
    if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

int resClose(ResHandle h) {
    if (!h) return 0;
    std::fclose(h);
    return 1;
}

void resSeek(ResHandle h, long offset) {
    if (h) std::fseek(h, offset, SEEK_SET);
}

long resSize(ResHandle h) {
    if (!h) return 0;
    long here = std::ftell(h);
    if (std::fseek(h, 0, SEEK_END) != 0) return 0;
    long size = std::ftell(h);
    std::fseek(h, here < 0 ? 0 : here, SEEK_SET);
    return size < 0 ? 0 : size;
}

std::size_t resRead(ResHandle h, void* buffer, std::size_t count) {
    if (!h || !buffer || count == 0) return 0;
    return std::fread(buffer, 1, count, h);
}

std::size_t resWrite(ResHandle h, const void* buffer, std::size_t count) {
    if (!h || !buffer || count == 0) return 0;
    std::size_t n = std::fwrite(buffer, 1, count, h);
    std::fflush(h);
    return n;
}
