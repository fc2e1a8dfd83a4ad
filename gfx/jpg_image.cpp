// JPEG images decoded from memory by libjpeg; errors end the decode, never the program.
#include "gfx/image.h"
#include "gfx/image_convert.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

namespace {
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
void onMessage(j_common_ptr) {} // warnings (e.g. a truncated file) are not printed

struct Decoded {
    uint8_t* pixels = nullptr; // malloc'ed: no destructor may be skipped by longjmp
    int width = 0;
    int height = 0;
    int components = 0;
};

// Every 8 x 8 block of brightness takes at least one bit of coded data, so a header
// that claims more blocks than the file has bits lies; decoding it would allocate the
// claimed size and fill it with grey.
bool jpegDataCanHold(std::size_t width, std::size_t height, std::size_t size) {
    const std::size_t blocks = ((width + 7) / 8) * ((height + 7) / 8);
    return blocks <= size * 8;
}

// C-style on purpose: the error handler jumps back here, past nothing that owns memory.
bool decode(const uint8_t* bytes, std::size_t size, Decoded& out) {
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.output_message = onMessage;
    uint8_t* volatile pixels = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        std::free(pixels);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxImageSide ||
        info.image_height > kMaxImageSide ||
        (info.num_components != 1 && info.num_components != 3) ||
        !jpegDataCanHold(info.image_width, info.image_height, size)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    const int w = int(info.output_width), h = int(info.output_height);
    const int comps = info.output_components;
    if (comps != 1 && comps != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    pixels = static_cast<uint8_t*>(std::malloc(std::size_t(w) * h * comps));
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + std::size_t(info.output_scanline) * w * comps;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    out = Decoded{pixels, w, h, comps};
    return true;
}
} // namespace

void cJPGImage::FreeData() {
    data_.reset();
    pixels_.reset();
}

int cJPGImage::LoadMemory(ResBuffer bytes, std::size_t size) {
    FreeData();
    width = height = bits = 0;
    data_ = std::move(bytes);
    if (!data_ || size == 0) return 1;
    Decoded d;
    if (!decode(data_.get(), size, d)) return 1;
    pixels_.reset(new uint8_t[std::size_t(d.width) * d.height * d.components]);
    std::memcpy(pixels_.get(), d.pixels, std::size_t(d.width) * d.height * d.components);
    std::free(d.pixels);
    width = d.width;
    height = d.height;
    bits = d.components * 8;
    return 0;
}

void cJPGImage::Convert(const sPixelTarget& to, const sChannelLayout& layout) const {
    if (!pixels_ || !to.dst) return;
    const int comps = bits / 8;
    const uint8_t* pixels = pixels_.get();
    const std::size_t rowBytes = std::size_t(width) * comps;
    gfxConvertPixels(
        to, layout, std::min(to.width, width), std::min(to.height, height), comps,
        [&](int y) { return pixels + std::size_t(y) * rowBytes; },
        [comps](const uint8_t* s, uint8_t v[4]) {
            v[0] = s[0], v[1] = s[comps > 1 ? 1 : 0], v[2] = s[comps > 2 ? 2 : 0], v[3] = s[0];
        });
}
