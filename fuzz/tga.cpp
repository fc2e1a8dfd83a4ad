// Fuzz target: the TGA reader and its conversions into 5-6-5 pixels and alpha.
#include "image_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cTGAImage image;
    fuzzImageReader(image, data, size);
    return 0;
}
