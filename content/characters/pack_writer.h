#pragma once
// Writing character sprites: 32-bit TGA strips (alpha in the image, no mask file),
// zlib-compressed into the ".tgaz" resource form the engine inflates on load.
#include <string>

#include "content/core/canvas.h"
#include "content/core/image_io.h"

namespace content {
class Pack;
}

namespace content::chars {

// The compressed-resource form: 8 tag bytes, the uncompressed size as 8 ASCII digits,
// then a zlib stream.
Bytes compressResource(const Bytes& raw);
// Writes `path` (ending in ".tgaz") and shows the strip in the gallery.
bool writeStrip(Pack& pack, const std::string& path, const Canvas& canvas, int frames);

} // namespace content::chars
