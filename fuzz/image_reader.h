#pragma once
// Shared body of the image-reader fuzz targets: load the bytes, then convert the whole
// image into 5-6-5 pixels and an alpha plane, as sprite loading does.
#include "gfx/image.h"

#include <cstring>
#include <vector>

inline void fuzzImageReader(cFileImage& image, const uint8_t* data, size_t size) {
    ResBuffer bytes(new uint8_t[size ? size : 1]);
    if (size) std::memcpy(bytes.get(), data, size);
    if (image.LoadMemory(std::move(bytes), size) != 0) return;
    const int w = image.width, h = image.height;
    std::vector<uint16_t> pixels(std::size_t(w) * std::size_t(h));
    std::vector<uint8_t> alpha(std::size_t(w) * std::size_t(h));
    image.GetColor({reinterpret_cast<uint8_t*>(pixels.data()), 2, w * 2, w, h}, kLayout565);
    image.GetAlpha({alpha.data(), 1, w, w, h}, 8, 0);
    image.IsGray();
}
