// Fuzz target: the JPEG reader (libjpeg from memory with a returning error handler).
#include "image_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cJPGImage image;
    fuzzImageReader(image, data, size);
    return 0;
}
