#pragma once
// Image readers: uncompressed TGA and JPEG decoded from memory and converted into a
// sprite's 5-6-5 pixels or 8-bit alpha plane.
#include "files/res.h"
#include "gfx/image_convert.h"
#include "gfx/sprite.h"

#include <cstddef>
#include <cstdint>

class cFileImage {
public:
    virtual ~cFileImage() = default;
    // 0 ok; 1 when the file is missing or unusable.
    virtual int LoadFile(const char* name);
    // Takes the bytes. 0 ok, non-zero when they are not a usable image.
    virtual int LoadMemory(ResBuffer bytes, std::size_t size) = 0;
    virtual void FreeData() = 0;
    // Writes the target's pixels in the layout's channels (the other bits of each pixel
    // are kept); an image without colour (a grey mask) writes nothing.
    void GetColor(const sPixelTarget& to, const sChannelLayout& layout) const {
        if (HasColor()) Convert(to, layout);
    }
    // Writes `bits` bits of the source's alpha (or grey) at `shift` of each target pixel.
    void GetAlpha(const sPixelTarget& to, int alphaBits, int shift) const {
        sChannelLayout layout;
        layout.bits[3] = alphaBits;
        layout.shift[3] = shift;
        Convert(to, layout);
    }
    virtual int IsGray() { return 0; }

    int width = 0;
    int height = 0;
    int bits = 0;
    int frames = 1;
    int time = 0;

protected:
    virtual bool HasColor() const { return true; }
    // The target's pixels (at most the image's size) in the layout's channels.
    virtual void Convert(const sPixelTarget& to, const sChannelLayout& layout) const = 0;
};

// Largest accepted TGA side.
inline constexpr int kMaxImageSide = 8192;

class cTGAImage : public cFileImage {
public:
    int LoadMemory(ResBuffer bytes, std::size_t size) override;
    void FreeData() override;
    int IsGray() override;

private:
    ResBuffer data_;
    std::size_t size_ = 0;
    uint32_t header_ = 0;
    uint8_t descriptor_ = 0;
    bool indexed_ = false;
    bool hasMap_ = false;
    uint8_t colorMap_[256][3] = {}; // blue, green, red
    const uint8_t* pixelData_ = nullptr;
    // Source row of screen row y (stored bottom-up unless descriptor bit 5 is set).
    const uint8_t* row(int y) const;
    void channels(const uint8_t* px, uint8_t out[4]) const;
    void Convert(const sPixelTarget& to, const sChannelLayout& layout) const override;
    // The 5-6-5 colour and the alpha byte of true-colour pixels; false for other layouts.
    bool convertDirect(const sPixelTarget& to, const sChannelLayout& layout, int w, int h) const;
};

class cJPGImage : public cFileImage {
public:
    int LoadMemory(ResBuffer bytes, std::size_t size) override;
    void FreeData() override;

private:
    ResBuffer data_;
    std::unique_ptr<uint8_t[]> pixels_;
    // Grey JPEGs are masks only: their colour is not converted.
    bool HasColor() const override { return bits == 24; }
    void Convert(const sPixelTarget& to, const sChannelLayout& layout) const override;
};

// Reader for the file name's kind (".tga" or ".jpg" anywhere, any letter case); null otherwise.
std::unique_ptr<cFileImage> imgOpen(const char* name);

// Fills the sprite from its file and mask file.
void grLoadPixels(sSprite* sprite);
// Reads the sprite's mask file into its alpha plane (no mask file: nothing).
void grLoadMask(sSprite* sprite);
