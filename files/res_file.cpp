// Thin wrappers over buffered file I/O. Every name is resolved case-insensitively
// first, so data files are found whatever letter case or separator the caller uses.
#include <sys/stat.h>

#include "files/log.h"
#include "files/res.h"

ResHandle resOpen(const char* name, int mode) {
    if (!name || !*name) return nullptr;
    const std::string path = resResolvePath(name);
    // Only plain files are resources. Looked at before opening: a folder would open
    // for reading, and a named pipe would block the game until someone writes to it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errPrint("%s is not a plain file (a folder, pipe or device); it is not read\n",
                 path.c_str());
        return nullptr;
    }
    const char* how = mode == 1 ? "rb" : mode == 2 ? "wb" : "r+b";
    return std::fopen(path.c_str(), how);
}

namespace {

// One look at what the path is, before anything opens it (a named pipe would block).
const char* statProblem(const std::string& path, long long mostBytes, struct stat* st) {
    if (::stat(path.c_str(), st) != 0) return "file not found";
    if (!S_ISREG(st->st_mode)) return "not a plain file (a folder, pipe or device)";
    if (st->st_size > mostBytes) return "too large";
    return nullptr;
}

} // namespace

const char* resFileProblem(const std::string& path, long long mostBytes) {
    struct stat st {};
    return statProblem(path, mostBytes, &st);
}

const char* resProblem(const char* name) {
    if (!name || !*name) return "file not found";
    struct stat st {};
    if (const char* why = statProblem(resResolvePath(name), kResMostBytes, &st)) return why;
    return st.st_size == 0 ? "empty" : nullptr;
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
