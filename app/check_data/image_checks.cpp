/*
 * Checks image data files the way the engine loads them and reports each problem to a CheckReport.
 * readImage loads the raw bytes, gets the engine's reader, rejects JPEGs without their end marker
 * and decodes from memory. checkImageFile runs it as one counted check and returns the size and
 * depth. checkSprite adds the frame division and a mask found through derivedMaskName and
 * dataFileExists.
 */
#include "app/check_data/image_checks.h"

#include <memory>

#include "app/check_data/check_registry.h"
#include "base/text.h"
#include "files/res.h"
#include "gfx/image.h"

// Keeps the folder, puts "_" before the base name and replaces only the last extension with .tga.
// For example, "data/MENU/left.jpg" gives "data/MENU/_left.tga", and "a.b.jpg" in folder "d" gives
// "d/_a.b.tga". Either separator splits the path, but the result always uses "/".
std::string derivedMaskName(const std::string& file) {
    const std::size_t slash = file.find_last_of("/\\");
    const std::string dir = slash == std::string::npos ? "" : file.substr(0, slash);
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    name = (dot == std::string::npos ? name : name.substr(0, dot)) + ".tga";
    return dir + "/_" + name;
}

// Existence is tested by opening the resource and closing it again at once; a null handle means
// absent.
bool dataFileExists(const std::string& file) {
    ResHandle h = resOpen(file.c_str(), 1);
    if (!h) return false;
    resClose(h);
    return true;
}

namespace {

// The JPEG reader fills the rest of a picture cut short with grey and reports nothing,
// so a JPEG file must end with its end-of-image marker.
bool jpegCutShort(const std::string& file, const uint8_t* bytes, std::size_t size) {
    const std::string lower = asciiToLower(file);
    if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".jpg") != 0) return false;
    return size < 2 || bytes[size - 2] != 0xFF || bytes[size - 1] != 0xD9;
}

bool isTga(const std::string& file) {
    const std::string lower = asciiToLower(file);
    return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".tga") == 0;
}

// The steps run in this order because LoadMemory takes the buffer by move: the JPEG end-marker
// test must read the bytes before they are handed over. quiet silences only the load failure, not
// the later ones.
std::unique_ptr<cFileImage> readImage(CheckReport& report, const std::string& file, bool quiet) {
    ResBuffer bytes;
    const std::size_t size = resLoad(file.c_str(), bytes);
    if (size == 0) {
        const char* problem = resProblem(file.c_str());
        if (!quiet) report.error(file, problem ? problem : "cannot be inflated");
        return nullptr;
    }
    std::unique_ptr<cFileImage> img = imgOpen(file.c_str());
    if (!img) {
        report.error(file, "not a .tga or .jpg image");
        return nullptr;
    }
    if (jpegCutShort(file, bytes.get(), size)) {
        report.error(file, "cut short: no end-of-image marker");
        return nullptr;
    }
    if (img->LoadMemory(std::move(bytes), size) != 0 || img->width <= 0 || img->height <= 0) {
        report.error(file, "cannot be decoded");
        return nullptr;
    }
    return img;
}

} // namespace

ImageInfo checkImageFile(CheckReport& report, const std::string& file) {
    report.checked();
    ImageInfo info;
    std::unique_ptr<cFileImage> img = readImage(report, file, false);
    if (!img) return info;
    info = {true, img->width, img->height, img->bits};
    return info;
}

ImageInfo checkSprite(CheckReport& report, const std::string& file, MaskRule rule,
                      const std::string& mask, int frames) {
    ImageInfo info = checkImageFile(report, file);
    if (!info.ok) return info;
    // Each frame gets height / frames rows: a height of 96 over 4 frames passes with 24 rows each,
    // while 100 over 3 is reported.
    if (frames > 1 && info.height % frames != 0)
        report.error(file, "height " + std::to_string(info.height) + " does not divide into " +
                               std::to_string(frames) + " frames");
    const std::string maskFile = mask.empty() ? derivedMaskName(file) : mask;
    if (!dataFileExists(maskFile)) {
        // A missing mask is an error only under Required. Under Optional it is reported only for a
        // 24-bit TGA; any other image without a mask passes.
        if (rule == MaskRule::Required)
            report.error(maskFile, "mask missing (needed by " + file + ")");
        else if (info.bits == 24 && isTga(file))
            // Without a mask a 24-bit TGA is drawn with colour-key holes only, which for a
            // picture meant to have soft edges shows as a box.
            report.warning(maskFile, "missing: " + file + " is drawn without soft edges");
        return info;
    }
    // The mask counts as a check of its own, and a mismatch in it is reported without changing the
    // info returned for the image.
    report.checked();
    std::unique_ptr<cFileImage> m = readImage(report, maskFile, false);
    if (!m) return info;
    if (!m->IsGray()) report.error(maskFile, "mask is not a grey-scale TGA");
    if (m->width != info.width || m->height != info.height)
        report.error(maskFile, "mask is " + std::to_string(m->width) + "x" +
                                   std::to_string(m->height) + ", its image " + file + " is " +
                                   std::to_string(info.width) + "x" + std::to_string(info.height));
    return info;
}
