/*
 * Encodes a canvas as a 32-bit TGA and compresses it behind a 16-byte header holding a tag and the
 * decimal size. The strip is added to the pack's gallery when there is one, then written to the
 * pack.
 */
#include "content/characters/pack_writer.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

#include "content/core/gallery.h"
#include "content/core/pack.h"

namespace content::chars {

Bytes compressResource(const Bytes& raw) {
    uLongf cap = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(16 + cap);
    std::memcpy(out.data(), "HOTELRES", 8);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08zu", raw.size());
    std::memcpy(out.data() + 8, digits, 8);
    if (compress2(out.data() + 16, &cap, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return {};
    // compress2 lowers cap to the number of bytes it wrote, so the buffer is cut to the header
    // plus the real stream.
    out.resize(16 + cap);
    return out;
}

bool writeStrip(Pack& pack, const std::string& path, const Canvas& canvas, int frames) {
    const Bytes packed = compressResource(encodeTga32(canvas));
    if (packed.empty()) {
        pack.error("cannot compress " + path);
        return false;
    }
    if (Gallery* g = pack.gallery()) g->add(path, canvas, frames);
    return pack.write(path, packed);
}

} // namespace content::chars
