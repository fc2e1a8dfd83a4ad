// Uncompressed TGA files (colour-mapped, grey, 16, 24 and 32 bits), validated before use.
#include "gfx/image.h"
#include "gfx/image_convert.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>

namespace {
constexpr int kHeaderBytes = 18;
constexpr int kTypeColorMapped = 1, kTypeTrueColor = 2, kTypeGrey = 3;
constexpr uint8_t kTopDown = 0x20;

int readU16(const uint8_t* p) {
    return p[0] | p[1] << 8;
}
} // namespace

void cTGAImage::FreeData() {
    data_.reset();
    size_ = 0;
    pixelData_ = nullptr;
    std::memset(colorMap_, 0, sizeof colorMap_);
}

// Every count the header declares is checked against the bytes actually present;
// anything the reader does not understand leaves the image empty (width 0).
int cTGAImage::LoadMemory(ResBuffer bytes, std::size_t size) {
    FreeData();
    width = height = bits = 0;
    data_ = std::move(bytes);
    size_ = size;
    if (!data_ || size < std::size_t(kHeaderBytes)) return 1;
    const uint8_t* h = data_.get();
    header_ = uint32_t(h[0]) | uint32_t(h[1]) << 8 | uint32_t(h[2]) << 16 | uint32_t(h[3]) << 24;
    descriptor_ = h[17];
    const int idLength = h[0];
    const bool hasMap = (h[1] & 1) != 0;
    const int type = h[2];
    const int mapFirst = readU16(h + 3), mapLength = readU16(h + 5), mapEntryBits = h[7];
    const int w = readU16(h + 12), ht = readU16(h + 14);
    int depth = h[16] == 15 ? 16 : h[16];
    if (type != kTypeColorMapped && type != kTypeTrueColor && type != kTypeGrey) return 1;
    if (w == 0 || ht == 0 || w > kMaxImageSide || ht > kMaxImageSide) return 1;
    const bool indexed = type == kTypeColorMapped;
    if (indexed && (!hasMap || depth != 8)) return 1;
    if (type == kTypeGrey && depth != 8) return 1;
    if (type == kTypeTrueColor && depth != 16 && depth != 24 && depth != 32) return 1;

    std::size_t offset = std::size_t(kHeaderBytes) + std::size_t(idLength); // the ID is skipped
    if (hasMap) {
        const int entryBytes = (mapEntryBits + 7) / 8;
        const std::size_t mapBytes = std::size_t(mapLength) * std::size_t(entryBytes);
        if (offset + mapBytes > size) return 1;
        if (indexed) {
            // Usable maps: 24- or 32-bit entries that fit the 256 indices of 8-bit pixels.
            if ((mapEntryBits != 24 && mapEntryBits != 32) || mapFirst + mapLength > 256) return 1;
            for (int i = 0; i < mapLength; ++i)
                std::memcpy(colorMap_[mapFirst + i], h + offset + std::size_t(i) * entryBytes, 3);
        }
        offset += mapBytes;
    }
    const std::size_t pixelBytes = std::size_t(w) * std::size_t(ht) * std::size_t(depth / 8);
    if (offset + pixelBytes > size) return 1;
    indexed_ = indexed;
    hasMap_ = hasMap;
    pixelData_ = h + offset;
    width = w;
    height = ht;
    bits = depth;
    return 0;
}

int cTGAImage::IsGray() {
    return hasMap_ ? 0 : 1;
}

const uint8_t* cTGAImage::row(int y) const {
    const int stored = (descriptor_ & kTopDown) ? y : height - 1 - y;
    return pixelData_ + std::size_t(stored) * std::size_t(width) * std::size_t(bits / 8);
}

// Red, green, blue and the value a mask takes, each 8 bits.
void cTGAImage::channels(const uint8_t* p, uint8_t out[4]) const {
    switch (bits) {
    case 32:
        out[0] = p[2], out[1] = p[1], out[2] = p[0], out[3] = p[3];
        break;
    case 24:
        out[0] = p[2], out[1] = p[1], out[2] = p[0], out[3] = p[0];
        break;
    case 16: {
        const int v = p[0] | p[1] << 8;
        out[0] = uint8_t(((v >> 10) & 31) << 3);
        out[1] = uint8_t(((v >> 5) & 31) << 3);
        out[2] = uint8_t((v & 31) << 3);
        out[3] = out[2];
        break;
    }
    default:
        if (indexed_) {
            const uint8_t* e = colorMap_[p[0]];
            out[0] = e[2], out[1] = e[1], out[2] = e[0], out[3] = e[0];
        } else {
            out[0] = out[1] = out[2] = out[3] = p[0];
        }
        break;
    }
}

namespace {

bool is565(const sChannelLayout& l, int bytesPerPixel) {
    return bytesPerPixel == 2 && l.bits[0] == 5 && l.bits[1] == 6 && l.bits[2] == 5 &&
           l.bits[3] == 0 && l.shift[0] == 11 && l.shift[1] == 5 && l.shift[2] == 0;
}

bool isAlphaByte(const sChannelLayout& l, int bytesPerPixel) {
    return bytesPerPixel == 1 && l.bits[0] == 0 && l.bits[1] == 0 && l.bits[2] == 0 &&
           l.bits[3] == 8 && l.shift[3] == 0;
}

template <int Step> void to565Row(const uint8_t* s, uint16_t* out, int w) {
    for (int x = 0; x < w; ++x, s += Step)
        out[x] = uint16_t((s[2] >> 3) << 11 | (s[1] >> 2) << 5 | s[0] >> 3);
}

#if defined(__SSE2__)
// Four 32-bit pixels (blue, green, red, alpha) to 5-6-5 in the low half of each lane,
// sign-extended so that packing them to 16 bits keeps every bit.
inline __m128i quad565(const uint8_t* s) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i r = _mm_and_si128(_mm_srli_epi32(p, 8), _mm_set1_epi32(0xF800));
    const __m128i g = _mm_and_si128(_mm_srli_epi32(p, 5), _mm_set1_epi32(0x07E0));
    const __m128i b = _mm_and_si128(_mm_srli_epi32(p, 3), _mm_set1_epi32(0x001F));
    const __m128i c = _mm_or_si128(r, _mm_or_si128(g, b));
    return _mm_srai_epi32(_mm_slli_epi32(c, 16), 16);
}
inline __m128i quadAlpha(const uint8_t* s) {
    return _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), 24);
}

// 32-bit pixels, eight at a time.
template <> void to565Row<4>(const uint8_t* s, uint16_t* out, int w) {
    int x = 0;
    for (; x + 8 <= w; x += 8, s += 32)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packs_epi32(quad565(s), quad565(s + 16)));
    for (; x < w; ++x, s += 4)
        out[x] = uint16_t((s[2] >> 3) << 11 | (s[1] >> 2) << 5 | s[0] >> 3);
}
#endif

// The alpha bytes of 32-bit pixels.
void alphaRow(const uint8_t* s, uint8_t* out, int w) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 16 <= w; x += 16, s += 64) {
        const __m128i lo = _mm_packs_epi32(quadAlpha(s), quadAlpha(s + 16));
        const __m128i hi = _mm_packs_epi32(quadAlpha(s + 32), quadAlpha(s + 48));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < w; ++x, s += 4)
        out[x] = s[3];
}

} // namespace

// Every sprite load asks for 5-6-5 colour and, from 32-bit images, the alpha byte:
// those two are written directly, a row at a time with a fixed pixel size; other
// layouts merge channel by channel.
bool cTGAImage::convertDirect(const sPixelTarget& to, const sChannelLayout& layout, int w,
                              int h) const {
    if ((bits != 32 && bits != 24) || indexed_) return false;
    const bool colour = is565(layout, to.bytesPerPixel);
    if (!colour && !isAlphaByte(layout, to.bytesPerPixel)) return false;
    const bool four = bits == 32;
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = row(y);
        uint8_t* d = to.dst + std::ptrdiff_t(y) * to.pitch;
        if (colour) {
            uint16_t* out = reinterpret_cast<uint16_t*>(d); // sprite rows are 16-bit aligned
            four ? to565Row<4>(s, out, w) : to565Row<3>(s, out, w);
        } else {
            // Alpha is the fourth byte of a 32-bit pixel; a 24-bit image gives its blue.
            if (four) {
                alphaRow(s, d, w);
            } else {
                for (int x = 0; x < w; ++x)
                    d[x] = s[3 * x];
            }
        }
    }
    return true;
}

void cTGAImage::Convert(const sPixelTarget& to, const sChannelLayout& layout) const {
    if (!pixelData_ || !to.dst) return;
    const int w = std::min(to.width, width);
    const int h = std::min(to.height, height);
    if (convertDirect(to, layout, w, h)) return;
    gfxConvertPixels(
        to, layout, w, h, bits / 8, [this](int y) { return row(y); },
        [this](const uint8_t* px, uint8_t v[4]) { channels(px, v); });
}
