// Fonts: every sheet the engine loads, with its mask and metrics, loaded through the
// engine's font loader.
#include <string>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "files/res.h"
#include "gfx/font.h"
#include "gfx/sprite.h"

namespace {

struct FontNeed {
    const char* sheet;
    const char* mask; // the mask the engine passes (null: derived)
    int variants;     // rows the engine picks by style
};

// Where they are used: menus and controls (menu, menu2, text, cash), the main menu, help
// and map (calendar), scores and the in-level panel (interface), falling messages (big),
// rising amounts (digits), praise (plain and glow).
constexpr FontNeed kFonts[] = {
    {"data/menufont.jpg", "data/_menufont.tga", 3},
    {"data/menufont2.jpg", "data/_menufont2.tga", 1},
    {"data/textfont.jpg", "data/_textfont.tga", 1},
    {"data/cashfont.jpg", "data/_cashfont.tga", 1},
    {"data/bigfont.jpg", "data/_bigfont.tga", 1},
    {"data/calendar.tga", "data/_calendar.tga", 1},
    {"data/ifacefont.tga", "data/_ifacefont.tga", 1},
    {"data/digits_green.tga", "data/_digits.tga", 1},
    {"data/font_exellent.tga", nullptr, 1},
    {"data/_font_exellent.tga", "data/_font_exellent.tga", 1},
};

std::string metricsName(const std::string& sheet) {
    const std::size_t dot = sheet.find_last_of('.');
    return sheet.substr(0, dot) + ".fh";
}

// The numbers of a metrics file, read the way the engine reads them.
std::vector<long> metricsNumbers(const uint8_t* p, std::size_t n) {
    std::vector<long> out;
    std::size_t i = 0;
    while (i < n) {
        while (i < n && !(p[i] == '-' || (p[i] >= '0' && p[i] <= '9')))
            ++i;
        if (i >= n) break;
        const bool neg = p[i] == '-';
        if (neg) ++i;
        long v = 0;
        while (i < n && p[i] >= '0' && p[i] <= '9')
            v = v * 10 + (p[i++] - '0');
        out.push_back(neg ? -v : v);
        while (i < n && ((p[i] >= '0' && p[i] <= '9') || p[i] == '.' || p[i] == '-'))
            ++i;
    }
    return out;
}

void checkFont(CheckReport& report, const FontNeed& need) {
    const std::string sheet = need.sheet;
    const std::string mask = need.mask ? need.mask : derivedMaskName(sheet);
    const ImageInfo img = checkSprite(report, sheet, MaskRule::Required, mask);
    const std::string fh = metricsName(sheet);
    report.checked();
    ResBuffer bytes;
    const std::size_t size = resLoad(fh.c_str(), bytes);
    if (size == 0) {
        report.error(fh, "font metrics missing");
        return;
    }
    const std::vector<long> nums = metricsNumbers(bytes.get(), size);
    if (nums.size() < 3 || nums[1] <= 0) {
        report.error(fh, "no glyph height");
        return;
    }
    const long height = nums[1], count = nums[2];
    if (long(nums.size()) < 3 + 6 * count)
        report.error(fh, "lists " + std::to_string(count) + " glyphs but holds only " +
                             std::to_string((long(nums.size()) - 3) / 6) +
                             " complete entries (truncated?)");
    if (!img.ok || !dataFileExists(mask)) return;
    if (img.height % height != 0 || img.height / height < need.variants)
        report.error(sheet, "sheet height " + std::to_string(img.height) + " is not " +
                                std::to_string(need.variants) + " rows of the glyph height " +
                                std::to_string(height));

    // The engine's own loader: every printable ASCII character must have a glyph.
    sFont* font = grLoadFont(need.sheet, need.mask);
    if (!font) {
        report.error(sheet, "the font loader refused it");
        return;
    }
    std::string missing;
    for (int c = 33; c < 127; ++c)
        if (font->glyphs[c].width == 0) missing += char(c);
    if (!missing.empty()) report.error(fh, "no glyph for: " + missing);
    if (grTextHeight(font) != height)
        report.error(fh, "the loaded glyph height differs from the file's");
    grRelease(font);
}

void checkFonts(CheckReport& report) {
    for (const FontNeed& f : kFonts)
        checkFont(report, f);
}

} // namespace

HOTEL_DATA_CHECK("fonts", checkFonts);
