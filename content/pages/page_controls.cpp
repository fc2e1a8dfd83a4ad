/*
 * Draws the dialog controls the pages share and writes them into the pack as masked TGA pictures
 * under kControlsDir, then offers helpers that write the INI keys naming those pictures. The text
 * field and the name tags are each drawn as one whole pill and cut into a left cap, a centre slice
 * and a right cap; the volume bar and the knob are written whole. addThreePartKeys must name
 * exactly the files writeThreePart wrote: both build a name from kControlsDir, the control's name,
 * the part letter and a state suffix.
 */
#include "content/pages/page_controls.h"

#include <cmath>

namespace content::pages {
namespace {

constexpr int kCap = 18;
constexpr int kSlice = 8;
// kStates and kSuffix are read in pairs by index: press reuses the active picture's "_a" suffix,
// so each part has only two pictures, plain and "_a".
constexpr const char* kStates[] = {"normal", "active", "press"};
constexpr const char* kSuffix[] = {"", "_a", "_a"};

struct PillLook {
    uint32_t top, bottom, outline;
    double outlineWidth;
};

// A rounded field kCap * 2 + kSlice wide, cut into its caps and centre slice.
Canvas pill(const PillLook& look, double inset) {
    const int w = 2 * kCap + kSlice;
    Canvas c(w, kFieldH);
    cairo_t* cr = c.cr();
    // A 2.5 margin keeps the outline inside the canvas; the 7 taken from the height is both
    // margins plus the shadow's 2-pixel drop. The inset trims top and bottom, so h is 45 for the
    // field and 41 for the tags (inset 2).
    const double x0 = 2.5, y0 = 2.5 + inset, h = kFieldH - 7 - 2 * inset;
    // The shadow is the same shape 2 pixels lower, filled first so the face hides all of it but
    // its bottom edge.
    roundedRect(cr, x0, y0 + 2, w - 5, h, 14);
    setColor(cr, 0x2A1400, 0.25);
    cairo_fill(cr);
    roundedRect(cr, x0, y0, w - 5, h, 14);
    setVerticalGradient(cr, y0, y0 + h, look.top, look.bottom);
    cairo_fill_preserve(cr);
    setColor(cr, look.outline);
    cairo_set_line_width(cr, look.outlineWidth);
    cairo_stroke(cr);
    return c;
}

void writeThreePart(Pack& pack, const std::string& name, const std::string& suffix,
                    const Canvas& full) {
    const std::string base = std::string(kControlsDir) + name;
    // On the 44-pixel pill the left cap is x 0..17, the centre slice 18..25 and the right cap
    // 26..43; the centre is the part stretched between the caps.
    writeTgaWithMask(pack, base + "_l" + suffix + ".tga", crop(full, 0, 0, kCap, kFieldH));
    writeTgaWithMask(pack, base + "_c" + suffix + ".tga", crop(full, kCap, 0, kSlice, kFieldH));
    writeTgaWithMask(pack, base + "_r" + suffix + ".tga",
                     crop(full, kCap + kSlice, 0, kCap, kFieldH));
}

// The inside of the volume bar: a groove, or the golden fill.
Canvas bar(bool filled) {
    Canvas c(kBarW, kBarH);
    cairo_t* cr = c.cr();
    roundedRect(cr, 1.5, 3.5, kBarW - 3, kBarH - 7, 8);
    if (filled)
        setVerticalGradient(cr, 3, kBarH - 4, 0xFFE98A, 0xF0A01C);
    else
        setVerticalGradient(cr, 3, kBarH - 4, 0xC9BBA5, 0xEDE5D6);
    cairo_fill_preserve(cr);
    setColor(cr, filled ? 0xA35A00 : 0x8D8170);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return c;
}

Canvas knob(bool lit) {
    Canvas c(kKnob, kKnob);
    cairo_t* cr = c.cr();
    const double r = kKnob / 2.0 - 3;
    // A dark disc 1.5 pixels lower shows under the knob as its shadow.
    cairo_arc(cr, kKnob / 2.0, kKnob / 2.0 + 1.5, r, 0, 2 * M_PI);
    setColor(cr, 0x2A1400, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, kKnob / 2.0, kKnob / 2.0, r, 0, 2 * M_PI);
    // The gradient's inner circle sits up and left of centre, which gives the knob its highlight
    // there.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(kKnob * 0.38, kKnob * 0.34, 2, kKnob / 2.0, kKnob / 2.0, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.95);
    if (lit)
        cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.72, 0.12);
    else
        cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.62, 0.10);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, 0x8A3E00);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    return c;
}

} // namespace

void makePageControls(Pack& pack) {
    // The name field: white with a brown rim, a golden rim while it has the focus.
    writeThreePart(pack, "field", "", pill({0xFFFFFF, 0xF4EFE6, 0x8D6A45, 2.0}, 0));
    writeThreePart(pack, "field", "_a", pill({0xFFFFFF, 0xFFF8E2, 0xE08A00, 3.0}, 0));
    // Name tags: sky blue, golden under the mouse.
    writeThreePart(pack, "tag", "", pill({0x9FD6F5, 0x4C9BD0, 0x1F5A86, 2.0}, 2));
    writeThreePart(pack, "tag", "_a", pill({0xFFF0A0, 0xF2B030, 0xA35A00, 2.5}, 2));
    const std::string dir = kControlsDir;
    writeTgaWithMask(pack, dir + "bar_empty.tga", bar(false));
    writeTgaWithMask(pack, dir + "bar_full.tga", bar(true));
    writeTgaWithMask(pack, dir + "knob.tga", knob(false));
    writeTgaWithMask(pack, dir + "knob_a.tga", knob(true));
}

void addThreePartKeys(IniBuilder& ini, const std::string& name) {
    const std::string base = std::string(kControlsDir) + name;
    for (int s = 0; s < 3; ++s) {
        const std::string sfx = std::string(kSuffix[s]) + ".tga";
        // The bare state key gets the centre slice and the "left"/"right" keys get the caps, so
        // "leftactive" for "tag" names tag_l_a.tga.
        ini.key(kStates[s], base + "_c" + sfx);
        ini.key(std::string("left") + kStates[s], base + "_l" + sfx);
        ini.key(std::string("right") + kStates[s], base + "_r" + sfx);
    }
}

void addSkinButton(IniBuilder& ini, const char* section, int x, int y, int width,
                   const char* caption) {
    ini.section(section).key("type", "ieButton").key("x", x).key("y", y);
    ini.key("xs", width).key("ys", 52).key("name", caption);
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
}

void addLabel(IniBuilder& ini, const char* section, int x, int y, int width, int height,
              const char* caption) {
    ini.section(section).key("type", "text").key("x", x).key("y", y);
    ini.key("xs", width).key("ys", height).key("name", caption).key("font", kLabelFont);
}

} // namespace content::pages

HOTEL_CONTENT_STEP("pages/controls", content::pages::makePageControls);
