// Name fields of sprites: copying and the derived mask and metrics file names.
#include "gfx/sprite_internal.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/text.h"
namespace {
// Index just past the last '/' or '\' (0 when the name has no directory part).
std::size_t ownNameStart(const std::string& path) {
    const std::size_t sep = path.find_last_of("/\\");
    return sep == std::string::npos ? 0 : sep + 1;
}

std::string withExt(const std::string& name, const char* ext) {
    const std::size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + "." + ext;
}
} // namespace

void gfxSetMaskName(sSprite* sprite, const char* file, const char* mask) {
    if (mask) {
        copyCut(sprite->maskFile, mask);
        return;
    }
    const std::string path = file;
    const std::size_t start = ownNameStart(path);
    const std::string own = withExt(path.substr(start), "tga");
    // A file without a directory gets its mask beside it ("_name.tga"), not at the
    // root of the file system.
    const std::string derived = start == 0 ? "_" + own : path.substr(0, start - 1) + "/_" + own;
    copyCut(sprite->maskFile, derived.c_str());
}

void gfxReplaceExt(char (&dst)[kSpriteNameChars], const char* file, const char* ext) {
    const std::string path = file;
    const std::size_t start = ownNameStart(path);
    copyCut(dst, (path.substr(0, start) + withExt(path.substr(start), ext)).c_str());
}
