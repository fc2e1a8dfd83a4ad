// The compressed-resource format: 8 unread bytes, the uncompressed size as 8 ASCII
// decimal digits, then a zlib stream.
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>

#include "files/log.h"
#include "files/res.h"

namespace {

constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kSizeField = 8;
constexpr std::size_t kSlack = 256; // zeroed bytes after the data, which readers rely on
// Deflate cannot expand data by more than about 1032 to 1; a larger declared size is
// a damaged header, and allocating it whole would let a tiny file claim 100 MB.
constexpr std::size_t kMaxRatio = 1032;
// No resource of a pack comes near this once inflated.
constexpr std::size_t kMostInflatedBytes = 256u * 1024 * 1024;

// The 8-character field read like atoi: blanks, a sign, digits up to a non-digit.
long declaredSize(const uint8_t* field) {
    std::size_t i = 0;
    while (i < kSizeField && std::isspace(field[i]))
        ++i;
    bool negative = false;
    if (i < kSizeField && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    long value = 0;
    for (; i < kSizeField && std::isdigit(field[i]); ++i)
        value = value * 10 + (field[i] - '0');
    return negative ? -value : value;
}

} // namespace

std::size_t resInflate(const uint8_t* bytes, std::size_t size, ResBuffer& out) {
    out.reset();
    if (!bytes || size < kHeaderBytes) {
        errPrint("Compressed resource too short (%zu bytes)\n", size);
        return 0;
    }
    const long declared = declaredSize(bytes + 8);
    if (declared <= 0) {
        if (declared < 0) errPrint("Compressed resource declares a negative size\n");
        return 0;
    }
    const std::size_t streamSize = size - kHeaderBytes;
    std::size_t limit = static_cast<std::size_t>(declared);
    limit = std::min(limit, streamSize * kMaxRatio + 64);
    if (limit > kMostInflatedBytes) {
        errPrint("Compressed resource declares %ld bytes, more than any resource holds\n",
                 declared);
        return 0;
    }

    ResBuffer buffer(new (std::nothrow) uint8_t[limit + kSlack]);
    if (!buffer) return 0;

    z_stream z{};
    if (inflateInit(&z) != Z_OK) return 0;
    z.next_in = const_cast<Bytef*>(bytes + kHeaderBytes);
    z.avail_in = static_cast<uInt>(streamSize);
    z.next_out = buffer.get();
    z.avail_out = static_cast<uInt>(limit);
    int status = inflate(&z, Z_FINISH);
    const std::size_t produced = z.total_out;
    inflateEnd(&z);
    // Whatever the stream did not fill, slack included, reads as zeros.
    std::memset(buffer.get() + produced, 0, limit + kSlack - produced);

    if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR ||
        status == Z_STREAM_ERROR) {
        errPrint("Corrupt compressed resource (zlib status %d)\n", status);
        return 0;
    }
    if (status != Z_STREAM_END && produced < static_cast<std::size_t>(declared))
        errPrint("Compressed resource gives %zu of its %ld bytes\n", produced,
                 static_cast<long>(declared));
    if (produced == 0) return 0;
    out = std::move(buffer);
    return produced;
}
