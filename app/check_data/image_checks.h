#pragma once
// Shared checks of image files: readable by the engine's image readers, masks grey and
// of the image's size, animation frames that divide the height.
#include <string>

class CheckReport;

struct ImageInfo {
    bool ok = false;
    int width = 0, height = 0, bits = 0;
};

// Reads the image with the engine's reader (TGA or JPEG) and reports what fails.
ImageInfo checkImageFile(CheckReport& report, const std::string& file);

enum class MaskRule { Optional, Required };
// The image plus its mask file (the given one, or the engine's derived "_name.tga"):
// a mask that exists must be grey and exactly the image's size. frames > 1: the height
// must divide into that many frames.
ImageInfo checkSprite(CheckReport& report, const std::string& file, MaskRule rule,
                      const std::string& mask = {}, int frames = 1);

// "dir/_name.tga" for "dir/name.ext", the engine's derived mask name.
std::string derivedMaskName(const std::string& file);
// True when the data file exists (any letter case, either separator).
bool dataFileExists(const std::string& file);
