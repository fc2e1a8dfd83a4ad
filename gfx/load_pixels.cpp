// Filling sprites from image files: the reader factory, the pixel loader and masks.
#include "base/text.h"
#include "files/res.h"
#include "gfx/alpha_runs.h"
#include "gfx/image.h"
#include "gfx/message.h"
#include "gfx/sprite_internal.h"

#include <algorithm>
#include <cstring>
#include <string>

// The reader is chosen by substring, so "a.tga.bak" gets a TGA reader, and a name containing both
// extensions gets TGA. At most 1023 characters of the name are looked at.
std::unique_ptr<cFileImage> imgOpen(const char* name) {
    if (!name) return nullptr;
    const std::string lower = asciiToLower(std::string(name, strnlen(name, 1023)));
    if (lower.find(".tga") != std::string::npos) return std::make_unique<cTGAImage>();
    if (lower.find(".jpg") != std::string::npos) return std::make_unique<cJPGImage>();
    return nullptr;
}

int cFileImage::LoadFile(const char* name) {
    ResBuffer bytes;
    const std::size_t size = resLoad(name, bytes);
    // An empty or missing resource gives 1 without calling LoadMemory; any non-zero decode result
    // is reduced to 1.
    if (size == 0) return 1;
    return LoadMemory(std::move(bytes), size) == 0 ? 0 : 1;
}

namespace {
// Pixels of the whole sprite (frames x height rows): a surface, or heap memory.
void allocatePixels(sSprite* sprite, bool heap) {
    const int rows = sprite->fullHeight();
    // A sprite with an alpha plane skips the surface. A failed surface (zero size or a side over
    // 32767) also falls back to heap memory, with a pitch of two bytes per pixel.
    if (!heap) sprite->surface = grCreateSurface(sprite->width, rows, kSurfaceSystemMemory);
    if (!sprite->surface) {
        sprite->heapPixels =
            std::make_unique<uint16_t[]>(std::size_t(sprite->width) * std::size_t(rows));
        sprite->pixels = sprite->heapPixels.get();
        sprite->pitch = uint16_t(sprite->width * 2);
    }
    // For a surface this points pixels at its memory; heap pixels are already set, so grLock
    // leaves them.
    grLock(sprite);
}

void allocateAlpha(sSprite* sprite) {
    sprite->alphaPlane =
        std::make_unique<uint8_t[]>(std::size_t(sprite->width) * std::size_t(sprite->fullHeight()));
    sprite->alpha = sprite->alphaPlane.get();
}

bool hasZeroPixel(const sSprite* sprite) {
    const int pitch = sprite->pitch / 2;
    for (int y = 0; y < sprite->fullHeight(); ++y) {
        const uint16_t* row = sprite->pixels + std::ptrdiff_t(y) * pitch;
        if (std::find(row, row + sprite->width, uint16_t(0)) != row + sprite->width) return true;
    }
    return false;
}

// Negative reader sizes are made positive, and a zero time or frame count becomes 1, so period and
// frames are never 0.
void setSizeFrom(sSprite* sprite, const cFileImage& reader) {
    sprite->period = uint16_t(reader.time ? reader.time : 1);
    sprite->width = int16_t(std::abs(reader.width));
    sprite->height = int16_t(std::abs(reader.height));
    sprite->frames = uint16_t(reader.frames > 0 ? reader.frames : 1);
}

enum class Decode { Done, UnknownFormat, Undecodable };

// Steps 4 to 7 of a load: decode the bytes into the sprite.
Decode decodeInto(sSprite* sprite, ResBuffer bytes, std::size_t size) {
    std::unique_ptr<cFileImage> reader = imgOpen(sprite->file);
    if (!reader) return Decode::UnknownFormat;
    // A failed decode is turned into zero size so it ends as Undecodable instead of using the
    // reader's sizes.
    if (reader->LoadMemory(std::move(bytes), size) != 0) reader->width = reader->height = 0;
    setSizeFrom(sprite, *reader);
    if (sprite->width == 0 || sprite->height == 0) {
        sprite->width = sprite->height = 0;
        return Decode::Undecodable;
    }
    // Only 32-bit images get an alpha plane. Allocating it here also makes allocatePixels use heap
    // memory instead of a surface.
    const bool thirtyTwo = reader->bits == 32;
    if (thirtyTwo) allocateAlpha(sprite);
    allocatePixels(sprite, thirtyTwo);
    // The target is sprite->height rows of the pitch the allocation chose; the reader limits both
    // sides to its own size.
    reader->GetColor({reinterpret_cast<uint8_t*>(sprite->pixels), 2, sprite->pitch, sprite->width,
                      sprite->height},
                     kLayout565);
    if (sprite->alpha) {
        // The alpha plane has one byte per pixel and a pitch equal to the width, so all 8 alpha
        // bits go at shift 0.
        reader->GetAlpha({sprite->alpha, 1, sprite->width, sprite->width, sprite->height}, 8, 0);
    } else if (!std::strstr(sprite->file, ".jpg") && hasZeroPixel(sprite)) {
        // Bit 0 of references is the colour-key flag set for any zero pixel. Holder counts move in
        // steps of 2 and leave it alone. JPEGs and sprites with an alpha plane are never flagged.
        sprite->references |= 1u;
    }
    return Decode::Done;
}
} // namespace

// Bit 0 is cleared first so that a reload works it out again. A sprite with no file, as
// grCreateSprite makes without a key, gets a blank surface of its current size.
void grLoadPixels(sSprite* sprite) {
    if (!sprite) return;
    gfxFreeImage(sprite);
    sprite->references &= ~1u;
    if (!sprite->file[0]) {
        sprite->rect = sRect16{0, 0, sprite->width, sprite->height};
        sprite->surface =
            grCreateSurface(sprite->width, sprite->fullHeight(), kSurfaceSystemMemory);
        return;
    }
    // A language's own version of the picture (its words in that language) comes first.
    ResBuffer bytes;
    // Bytes come from the language-specific name, while the reader kind and the messages use the
    // plain file name.
    const std::size_t size = resLoad(resLanguageFile(sprite->file).c_str(), bytes);
    Decode decoded = Decode::Done;
    if (size == 0) {
        // A missing file keeps a size set beforehand and gives it a blank surface; with no size,
        // width stays 0 and the message below is shown.
        if (sprite->width > 0 && sprite->height > 0)
            sprite->surface =
                grCreateSurface(sprite->width, sprite->fullHeight(), kSurfaceSystemMemory);
    } else if (decoded = decodeInto(sprite, std::move(bytes), size);
               decoded == Decode::UnknownFormat) {
        // An unknown format returns before the mask is loaded, with no rect update and no run
        // rebuild.
        sprite->width = sprite->height = 0;
        grMessageBox(sprite->file, "unknown file format");
        return;
    }
    // The mask is loaded even when the image file was missing, and it can then set the sprite's
    // size.
    if (sprite->maskFile[0]) grLoadMask(sprite);
    if (sprite->width == 0) {
        // A file that is there but cannot be read as a picture is not "not found".
        const char* problem = decoded == Decode::Done ? resProblem(sprite->file) : nullptr;
        grMessageBox(sprite->file, problem ? problem : "cannot be decoded");
    }
    sprite->rect = sRect16{0, 0, sprite->width, sprite->height};
    // Rebuilds the alpha runs and the colour-key runs from the new pixels.
    grPixelsChanged(sprite);
}

void grLoadMask(sSprite* sprite) {
    if (!sprite || !sprite->maskFile[0]) return;
    std::unique_ptr<cFileImage> reader = imgOpen(sprite->maskFile);
    // A missing, unknown or unreadable mask file leaves the sprite unchanged.
    if (!reader || reader->LoadFile(resLanguageFile(sprite->maskFile).c_str()) != 0) return;
    // A mask that is not grey is reported, but it is still loaded.
    if (!reader->IsGray())
        grMessageBox(sprite->maskFile, "Error : alpha format must be gray scale");
    const int oldWidth = sprite->width, oldRows = sprite->fullHeight();
    setSizeFrom(sprite, *reader);
    // The mask's size replaces the sprite's; pixels beyond the image's own must not be
    // read, so a mask of another size keeps the image only when it is not larger.
    if (sprite->width > oldWidth || sprite->fullHeight() > oldRows) {
        if (sprite->pixels || sprite->surface) {
            sprite->width = int16_t(oldWidth);
            sprite->height = int16_t(oldRows);
            sprite->frames = 1;
            return;
        }
    }
    // Any earlier alpha plane is freed by the reassignment, and the alpha pointer follows the new
    // one.
    allocateAlpha(sprite);
    reader->GetAlpha({sprite->alpha, 1, sprite->width, sprite->width, sprite->height}, 8, 0);
}
