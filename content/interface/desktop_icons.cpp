// The desktop icons: the logo's bellflower, a leaf pair and the service bell on a
// rounded cream tile, as PNG in the usual theme sizes and as SVG. They are written into
// icons/ beside the game's data, laid out as an icon theme tree (hicolor/<n>x<n>/apps/),
// so the install step copies the folder as it is.
#include <cairo-svg.h>

#include <regex>
#include <string>

#include "content/core/core.h"
#include "content/interface/logo_art.h"

namespace content {
namespace {

// The application id the desktop entry and the metainfo use (the icon's name).
constexpr const char* kAppId = "org.bellflowerinn.hotel";
constexpr int kPngSizes[] = {48, 64, 128, 256, 512};
constexpr double kUnit = 512.0; // the icon is drawn on a 512 x 512 grid and scaled

// Only paths, solid colours and gradients, so the SVG holds no embedded pictures.
void drawIcon(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / kUnit, size / kUnit);
    roundedRect(cr, 24, 24, 464, 464, 96);
    setVerticalGradient(cr, 24, 488, 0xFFF6DA, 0xF2BE52);
    cairo_fill_preserve(cr);
    setColor(cr, 0x5A3000);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    leaf(cr, 150, 400, 120, -2.5);
    leaf(cr, 168, 392, 110, -0.75);
    flower(cr, 222, 282, 150, -0.25);
    serviceBell(cr, 380, 420, 58);
    cairo_restore(cr);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

Bytes svgIcon() {
    Bytes out;
    cairo_surface_t* svg = cairo_svg_surface_create_for_stream(appendBytes, &out, kUnit, kUnit);
    cairo_svg_surface_restrict_to_version(svg, CAIRO_SVG_VERSION_1_1);
    cairo_t* cr = cairo_create(svg);
    drawIcon(cr, kUnit);
    cairo_destroy(cr);
    cairo_surface_finish(svg);
    cairo_surface_destroy(svg);
    // cairo names the drawing's group after a process-wide surface counter, which
    // depends on what other steps drew before: a fixed name keeps the bytes stable.
    std::string text(out.begin(), out.end());
    text = std::regex_replace(text, std::regex("id=\"surface[0-9]+\""), "id=\"icon\"");
    return Bytes(text.begin(), text.end());
}

void makeDesktopIcons(Pack& pack) {
    for (int size : kPngSizes) {
        Canvas c(size, size);
        drawIcon(c.cr(), size);
        const std::string n = std::to_string(size);
        pack.write("icons/hicolor/" + n + "x" + n + "/apps/" + kAppId + ".png", encodePng(c));
    }
    const Bytes svg = svgIcon();
    if (svg.empty()) pack.error("the scalable desktop icon could not be drawn");
    pack.write(std::string("icons/hicolor/scalable/apps/") + kAppId + ".svg", svg);
}

} // namespace
} // namespace content

HOTEL_CONTENT_STEP("interface/desktop_icons", content::makeDesktopIcons);
