// Whole-file loading and saving.
#include <cctype>
#include <cstring>

#include "files/atomic_file.h"
#include "files/log.h"
#include "files/res.h"

namespace {

// Names ending in 'z' hold the compressed-resource format.
bool isCompressedName(const char* name) {
    // resLoad calls this only after resOpen succeeded, and resOpen refuses a null name.
    std::size_t n = std::strlen(name);
    return n > 0 && (name[n - 1] == 'z' || name[n - 1] == 'Z');
}

} // namespace

std::size_t resLoad(const char* name, ResBuffer& out) {
    out.reset();
    ResHandle f = resOpen(name, 1);
    if (!f) return 0;
    long fileSize = resSize(f);
    // An empty file and a size that could not be found (resSize gives 0) both load nothing.
    if (fileSize <= 0) {
        resClose(f);
        return 0;
    }
    // The size is checked before anything is allocated, so a huge file never claims memory.
    if (fileSize > kResMostBytes) {
        resClose(f);
        errPrint("%s is too large to be a resource (%ld bytes, at most %ld)\n", name, fileSize,
                 kResMostBytes);
        return 0;
    }
    const std::size_t size = static_cast<std::size_t>(fileSize);
    ResBuffer bytes(new (std::nothrow) uint8_t[size]);
    if (!bytes) {
        resClose(f);
        errPrint("Not enough memory to load %s (%zu bytes)\n", name, size);
        return 0;
    }
    std::size_t got = resRead(f, bytes.get(), size);
    resClose(f);
    // Only the bytes actually read are used. A compressed file inflates just those got bytes.
    if (got == 0) return 0;
    if (isCompressedName(name)) {
        std::size_t inflated = resInflate(bytes.get(), got, out);
        if (inflated == 0 && got > 0) errPrint("Cannot inflate %s\n", name);
        return inflated;
    }
    out = std::move(bytes);
    return got;
}

std::size_t resSave(const char* name, const void* buffer, std::size_t size) {
    if (!name || !*name || (!buffer && size > 0)) return 0;
    // Gives writeFileAtomic a real address when a null buffer comes with size 0.
    static const char nothing = 0;
    if (!writeFileAtomic(resResolvePath(name), buffer ? buffer : &nothing, size)) return 0;
    return size;
}
