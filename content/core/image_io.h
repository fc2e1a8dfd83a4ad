#pragma once
// Image files in the engine's formats.
//
// Colour goes into an uncompressed 24-bit TGA (rows top to bottom) or a baseline JPEG;
// transparency goes into a separate 8-bit grey TGA mask beside it, named like the
// engine derives it: the image's folder, "_", the image's name with extension "tga"
// (data/menufont.jpg -> data/_menufont.tga). The engine takes a mask of exactly the
// image's size; white is opaque, black transparent.
//
// The write* helpers also hand the picture to the pack's gallery (when one is made),
// filed under the image's folder, so every sprite shows up on a contact sheet.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class Canvas;
class Pack;

using Bytes = std::vector<uint8_t>;

// "dir/name.ext" -> "dir/_name.tga" (a name without extension gets ".tga" appended).
std::string maskPathFor(std::string_view imagePath);

// 24-bit TGA of the canvas colours (un-premultiplied), rows stored top to bottom. Visible
// pixels never encode as 5-6-5 black, which the engine would punch out as a colour key.
Bytes encodeTga24(const Canvas& canvas);
// 32-bit TGA with the alpha in its own bytes (for sprites the engine reads with alpha).
Bytes encodeTga32(const Canvas& canvas);
// 8-bit grey TGA (no colour map) of the canvas alpha.
Bytes encodeTgaGrey(const Canvas& canvas);
// Baseline JPEG of the canvas colours, 4:4:4 (no chroma subsampling: keeps thin
// letters and outlines crisp), quality 1-100.
Bytes encodeJpeg(const Canvas& canvas, int quality);
// PNG (galleries only; never part of the pack).
Bytes encodePng(const Canvas& canvas);

// Write `path` (relative to the pack root) plus its grey mask. `frames` is the number of
// animation frames stacked vertically (for the gallery's layout only).
bool writeTgaWithMask(Pack& pack, std::string_view path, const Canvas& canvas, int frames = 1);
bool writeJpegWithMask(Pack& pack, std::string_view path, const Canvas& canvas, int quality = 92,
                       int frames = 1);
// A TGA without a mask file: 32-bit with alpha when `alpha`, else 24-bit.
bool writeTga(Pack& pack, std::string_view path, const Canvas& canvas, bool alpha, int frames = 1);
// A JPEG without a mask (opaque backgrounds).
bool writeJpeg(Pack& pack, std::string_view path, const Canvas& canvas, int quality = 90);

} // namespace content
