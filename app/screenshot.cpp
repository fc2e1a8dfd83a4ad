/*
 * Encodes an RGB565 buffer as a minimal PNG by hand. Each row becomes filter byte 0 followed by
 * 8-bit RGB triples, and the whole image is compressed with zlib at level 6 into one IDAT chunk
 * between IHDR and IEND. Every chunk carries a big-endian length and a CRC-32. appScreenshot locks
 * the current draw target and passes its pixels, size and pitch.
 */
#include "app/screenshot.h"

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gfx/display.h"
#include "gfx/sprite.h"

namespace {

void put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The CRC covers the type and the data but not the length, as PNG requires.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                           static_cast<uInt>(body.size()))));
}

// 5 or 6 bits widened to 8 by repeating the top bits, so white stays 255.
uint8_t widen5(unsigned v) {
    // 31 becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
    return static_cast<uint8_t>((v << 3) | (v >> 2));
}
uint8_t widen6(unsigned v) {
    // 63 becomes 252 | 3 = 255.
    return static_cast<uint8_t>((v << 2) | (v >> 4));
}

} // namespace

bool appWritePng565(const char* path, const uint16_t* pixels, int width, int height,
                    int pitchBytes) {
    if (!path || !pixels || width <= 0 || height <= 0) return false;
    std::vector<uint8_t> raw;
    // Each row takes width * 3 bytes plus its leading filter byte.
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        const auto* row = reinterpret_cast<const uint16_t*>(
            reinterpret_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitchBytes);
        for (int x = 0; x < width; ++x) {
            const unsigned p = row[x];
            raw.push_back(widen5(p >> 11));
            raw.push_back(widen6((p >> 5) & 0x3F));
            raw.push_back(widen5(p & 0x1F));
        }
    }
    // compressBound gives the worst-case size; compress2 then overwrites packedSize with the real
    // length used for the resize.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                  static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header +=
        std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");

    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // fclose is checked as well, since buffered data may fail to reach the file only at close.
    return std::fclose(f) == 0 && ok;
}

bool appScreenshot(const char* path) {
    sSprite* target = grGetTarget();
    if (!target) return false;
    grLock(target);
    if (!target->pixels) return false;
    return appWritePng565(path, target->pixels, target->width, target->height, target->pitch);
}
