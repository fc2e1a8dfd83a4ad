// Path helpers: extension test, file and folder parts, extension replacement.
// Both '/' and '\' separate folders, as data files use either.

#include <cstring>
#include <string>

#include "base/text.h"
#include "files/res.h"

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

const char* lastSeparator(const char* path) {
    const char* last = nullptr;
    for (const char* p = path; *p; ++p)
        if (isSeparator(*p)) last = p;
    return last;
}

} // namespace

const char* resHasExt(const char* name, const char* ext) {
    if (!name || !ext) return nullptr;
    if (std::strlen(name) < std::strlen(ext)) return nullptr;
    // Only the text after the last dot is compared: "x.tga" matches "tga", while "x.tga.bak"
    // compares "bak" and fails.
    const char* dot = std::strrchr(name, '.');
    if (!dot) return nullptr;
    return asciiEqualNoCase(dot + 1, ext) ? dot + 1 : nullptr;
}

const char* resFileName(const char* path) {
    if (!path || !*path) return nullptr;
    const char* sep = lastSeparator(path);
    if (!sep) return path;
    // "a/b" gives "b", and "a/b/" gives null.
    return sep[1] ? sep + 1 : nullptr;
}

char* resDirName(const char* path, char* buffer, std::size_t capacity) {
    if (!path || !*path || !buffer || capacity == 0) return nullptr;
    const char* sep = lastSeparator(path);
    if (sep && !sep[1]) return nullptr;
    // The length passed is the part before the last separator: "a/b/c.tga" passes 3 for "a/b".
    // With no separator it passes 0.
    copyCut(buffer, capacity, path, sep ? static_cast<std::size_t>(sep - path) : 0);
    return buffer;
}

void resSetExt(const char* path, const char* ext, char* buffer, std::size_t capacity) {
    if (!buffer || capacity == 0) return;
    if (!path) path = "";
    if (!ext) ext = "";
    const char* sep = lastSeparator(path);
    const char* dot = std::strrchr(path, '.');
    // A dot inside a folder name is no extension, so "v1.2/file" with "tga" becomes
    // "v1.2/file.tga". "x.tga" with "bmp" becomes "x.bmp", and an empty ext leaves "x.".
    const bool hasExt = dot && (!sep || dot > sep);
    std::string result(path, hasExt ? static_cast<std::size_t>(dot - path) : std::strlen(path));
    result += '.';
    result += ext;
    copyCut(buffer, capacity, result.data(), result.size());
}
