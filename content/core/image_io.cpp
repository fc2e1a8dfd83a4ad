/*
 * Encodes canvases into engine and review formats and writes them through a Pack. Every encoder
 * reads the premultiplied surface through forEachPixel, which gives straight colour, so a
 * half-transparent pixel keeps its full colour in the colour file while its alpha goes to a
 * separate grey mask. The write functions first hand the canvas to the pack's gallery when there
 * is one, then write the colour file, and the mask variants add a grey TGA at maskPathFor's path.
 * The && skips the mask when the colour write fails.
 */
#include "content/core/image_io.h"

#include <cairo.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>

#include "content/core/canvas.h"
#include "content/core/gallery.h"
#include "content/core/pack.h"

namespace content {
namespace {

// An 18-byte TGA header: type 2 (true colour) or 3 (grey), little-endian width and height, bits
// per pixel, and a descriptor whose 0x20 bit marks top-to-bottom rows to match cairo's row order.
Bytes tgaHeader(int w, int h, int bits, bool grey) {
    Bytes b(18, 0);
    b[2] = grey ? 3 : 2; // uncompressed grey / true colour
    b[12] = static_cast<uint8_t>(w & 0xFF);
    b[13] = static_cast<uint8_t>(w >> 8);
    b[14] = static_cast<uint8_t>(h & 0xFF);
    b[15] = static_cast<uint8_t>(h >> 8);
    b[16] = static_cast<uint8_t>(bits);
    b[17] = 0x20 | (bits == 32 ? 8 : 0); // top-to-bottom rows; alpha bits
    return b;
}

// Calls fn(r, g, b, a) for every pixel in screen order with straight colour.
template <typename Fn> void forEachPixel(const Canvas& c, Fn fn) {
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    for (int y = 0; y < c.height(); ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width(); ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            auto un = [a](uint32_t v) -> uint8_t {
                if (a == 0) return 0;
                const uint32_t s = (v * 255 + a / 2) / a;
                return static_cast<uint8_t>(s > 255 ? 255 : s);
            };
            fn(un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), static_cast<uint8_t>(a));
        }
    }
}

// The PNG stream callback appends each chunk to the Bytes given as closure and always reports
// success.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void toGallery(Pack& pack, std::string_view path, const Canvas& canvas, int frames) {
    if (Gallery* g = pack.gallery()) g->add(path, canvas, frames);
}

} // namespace

std::string maskPathFor(std::string_view imagePath) {
    const std::size_t slash = imagePath.find_last_of("/\\");
    std::string dir =
        slash == std::string_view::npos ? "" : std::string(imagePath.substr(0, slash));
    std::string name(slash == std::string_view::npos ? imagePath : imagePath.substr(slash + 1));
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        name += ".tga";
    else
        name = name.substr(0, dot) + ".tga";
    return dir + "/_" + name;
}

Bytes encodeTga24(const Canvas& canvas) {
    Bytes b = tgaHeader(canvas.width(), canvas.height(), 24, false);
    b.reserve(b.size() + std::size_t(canvas.width()) * canvas.height() * 3);
    forEachPixel(canvas, [&](uint8_t r, uint8_t g, uint8_t bl, uint8_t a) {
        // The engine treats 5-6-5 black in a 24-bit TGA as a colour-key hole even where the
        // mask is opaque: visible near-black becomes the darkest colour that is not a hole.
        if (a > 0 && r < 8 && g < 4 && bl < 8) r = 8, g = 4, bl = 8;
        // TGA stores each pixel as blue, green, red.
        b.push_back(bl);
        b.push_back(g);
        b.push_back(r);
    });
    return b;
}

Bytes encodeTga32(const Canvas& canvas) {
    Bytes b = tgaHeader(canvas.width(), canvas.height(), 32, false);
    b.reserve(b.size() + std::size_t(canvas.width()) * canvas.height() * 4);
    forEachPixel(canvas, [&](uint8_t r, uint8_t g, uint8_t bl, uint8_t a) {
        b.push_back(bl);
        b.push_back(g);
        b.push_back(r);
        // Blue, green, red, then alpha.
        b.push_back(a);
    });
    return b;
}

Bytes encodeTgaGrey(const Canvas& canvas) {
    Bytes b = tgaHeader(canvas.width(), canvas.height(), 8, true);
    b.reserve(b.size() + std::size_t(canvas.width()) * canvas.height());
    // Only the alpha byte is written, one grey byte per pixel.
    forEachPixel(canvas, [&](uint8_t, uint8_t, uint8_t, uint8_t a) { b.push_back(a); });
    return b;
}

Bytes encodeJpeg(const Canvas& canvas, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = static_cast<JDIMENSION>(canvas.width());
    cinfo.image_height = static_cast<JDIMENSION>(canvas.height());
    // Alpha is dropped; fully transparent pixels come out black because un returns 0 for them.
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // A sampling factor of 1 on every component turns off chroma subsampling, so colour keeps full
    // resolution.
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    Bytes row(std::size_t(canvas.width()) * 3);
    Bytes rgb;
    // The whole image is converted first, then fed to libjpeg one scanline at a time from this
    // buffer.
    rgb.reserve(std::size_t(canvas.width()) * canvas.height() * 3);
    forEachPixel(canvas, [&](uint8_t r, uint8_t g, uint8_t b, uint8_t) {
        rgb.push_back(r);
        rgb.push_back(g);
        rgb.push_back(b);
    });
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = rgb.data() + std::size_t(cinfo.next_scanline) * canvas.width() * 3;
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The result is copied out of the buffer jpeg_mem_dest allocated before that buffer is freed.
    Bytes out(mem, mem + memSize);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return out;
}

Bytes encodePng(const Canvas& canvas) {
    Bytes out;
    cairo_surface_flush(canvas.surface());
    cairo_surface_write_to_png_stream(canvas.surface(), appendPng, &out);
    return out;
}

bool writeTgaWithMask(Pack& pack, std::string_view path, const Canvas& canvas, int frames) {
    toGallery(pack, path, canvas, frames);
    return pack.write(path, encodeTga24(canvas)) &&
           pack.write(maskPathFor(path), encodeTgaGrey(canvas));
}

bool writeJpegWithMask(Pack& pack, std::string_view path, const Canvas& canvas, int quality,
                       int frames) {
    toGallery(pack, path, canvas, frames);
    return pack.write(path, encodeJpeg(canvas, quality)) &&
           pack.write(maskPathFor(path), encodeTgaGrey(canvas));
}

bool writeTga(Pack& pack, std::string_view path, const Canvas& canvas, bool alpha, int frames) {
    toGallery(pack, path, canvas, frames);
    // With alpha the file is 32-bit with its alpha inside and the near-black adjustment is not
    // applied; otherwise it is the 24-bit form, and no mask is written either way.
    return pack.write(path, alpha ? encodeTga32(canvas) : encodeTga24(canvas));
}

bool writeJpeg(Pack& pack, std::string_view path, const Canvas& canvas, int quality) {
    toGallery(pack, path, canvas, 1);
    return pack.write(path, encodeJpeg(canvas, quality));
}

} // namespace content
