/*
 * Collects review pictures into per-folder sheets and writes them as PNG pages. add copies a
 * canvas whose frames are stacked vertically into an owned surface, lays the frames out in rows of
 * up to 8, scales the result so its longer side is at most kMaxItem, and files it under a mutex.
 * write sorts each sheet by name, flows pictures left to right, wraps rows at kSheetWidth and
 * starts a new page past kMaxSheetHeight. It then paints each page with labels over a
 * checkerboard, and the destructor frees every stored surface.
 */
#include "content/core/gallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/core/canvas.h"
#include "content/core/image_io.h"

namespace content {
namespace {

constexpr int kMaxItem = 1024;    // longest side of one picture on a sheet
constexpr int kSheetWidth = 2048; // sheets wrap their pictures at this width
constexpr int kMaxSheetHeight = 6000;
constexpr int kPad = 12;
constexpr int kLabel = 16;

// The sheet is the directory part with separators turned into underscores; a path with no '/'
// files under "root".
std::string sheetName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string_view::npos ? "root" : std::string(path.substr(0, slash));
    for (char& c : dir)
        if (c == '/' || c == '\\') c = '_';
    return dir;
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.80, 0.82, 0.86);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.66, 0.69, 0.74);
    // Odd rows start one square later, giving a checker of 8-pixel squares that is filled in one
    // call.
    for (int yy = 0; yy * 8 < h; ++yy)
        for (int xx = (yy & 1); xx * 8 < w; xx += 2)
            cairo_rectangle(cr, x + xx * 8, y + yy * 8, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

Gallery::Gallery(std::filesystem::path dir) : dir_(std::move(dir)) {}

Gallery::~Gallery() {
    for (auto& [name, entries] : sheets_)
        for (Entry& e : entries)
            cairo_surface_destroy(e.image);
}

void Gallery::add(std::string_view path, const Canvas& canvas, int frames, std::string_view sheet) {
    frames = std::max(1, frames);
    const int fw = canvas.width();
    // A 40 x 200 canvas with 5 frames gives 40 x 40 frames.
    const int fh = std::max(1, canvas.height() / frames);
    // Lay frames out in rows of up to 8.
    const int cols = std::min(frames, 8);
    // For example, 12 frames give 8 columns and 2 rows, with 4-pixel gaps between them.
    const int rows = (frames + cols - 1) / cols;
    const int gap = frames > 1 ? 4 : 0;
    int w = cols * fw + (cols - 1) * gap;
    int h = rows * fh + (rows - 1) * gap;
    // Pictures are only ever shrunk: a 2400-pixel-wide strip is scaled by 1024 / 2400.
    const double scale = std::min(1.0, double(kMaxItem) / std::max(w, h));
    const int sw = std::max(1, int(std::lround(w * scale)));
    const int sh = std::max(1, int(std::lround(h * scale)));
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
    cairo_t* cr = cairo_create(img);
    cairo_scale(cr, scale, scale);
    cairo_surface_flush(canvas.surface());
    for (int f = 0; f < frames; ++f) {
        const int x = (f % cols) * (fw + gap);
        const int y = (f / cols) * (fh + gap);
        cairo_save(cr);
        cairo_rectangle(cr, x, y, fw, fh);
        cairo_clip(cr);
        // The source is shifted up by f frame heights so that frame f lands in its cell, and the
        // clip keeps neighbouring frames out.
        cairo_set_source_surface(cr, canvas.surface(), x, y - f * fh);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    // Only the map insert is locked; the drawing above goes into this call's own surface.
    std::lock_guard lock(mutex_);
    sheets_[sheet.empty() ? sheetName(path) : std::string(sheet)].push_back(
        {std::string(path), img});
}

int Gallery::write() const {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    int written = 0;
    for (const auto& [sheet, unsorted] : sheets_) {
        std::vector<const Entry*> entries;
        for (const Entry& e : unsorted)
            entries.push_back(&e);
        std::sort(entries.begin(), entries.end(),
                  [](const Entry* a, const Entry* b) { return a->name < b->name; });
        // Flow layout into pages.
        struct Placed {
            const Entry* e;
            int x, y;
        };
        std::vector<std::vector<Placed>> pages(1);
        std::vector<int> heights(1, 0);
        int x = kPad, y = kPad, rowH = 0, pageW = 0;
        for (const Entry* e : entries) {
            const int w = cairo_image_surface_get_width(e->image);
            const int h = cairo_image_surface_get_height(e->image) + kLabel;
            // A row wraps only after its first picture, so a picture wider than the sheet sits
            // alone in its row.
            if (x > kPad && x + w > kSheetWidth) {
                x = kPad;
                y += rowH + kPad;
                rowH = 0;
            }
            // The same holds for pages: a picture taller than the limit gets a page of its own.
            if (y > kPad && y + h > kMaxSheetHeight) {
                pages.emplace_back();
                heights.push_back(0);
                x = kPad;
                y = kPad;
                rowH = 0;
            }
            pages.back().push_back({e, x, y});
            // Each slot is at least 120 pixels wide.
            x += std::max(w, 120) + kPad;
            rowH = std::max(rowH, h);
            // All pages of one sheet share this width.
            pageW = std::max(pageW, x);
            heights.back() = std::max(heights.back(), y + h + kPad);
        }
        for (std::size_t p = 0; p < pages.size(); ++p) {
            Canvas page(std::max(pageW, 200), std::max(heights[p], 40));
            cairo_t* cr = page.cr();
            cairo_set_source_rgb(cr, 0.16, 0.17, 0.20);
            cairo_paint(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 11);
            for (const Placed& pl : pages[p]) {
                const int w = cairo_image_surface_get_width(pl.e->image);
                const int h = cairo_image_surface_get_height(pl.e->image);
                cairo_set_source_rgb(cr, 0.92, 0.92, 0.85);
                cairo_move_to(cr, pl.x, pl.y + 11);
                const std::size_t slash = pl.e->name.find_last_of('/');
                cairo_show_text(
                    cr, pl.e->name.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
                checkerboard(cr, pl.x, pl.y + kLabel, w, h);
                cairo_set_source_surface(cr, pl.e->image, pl.x, pl.y + kLabel);
                cairo_paint(cr);
            }
            // The page number is added only when a sheet spans several pages, as in "name_1.png".
            const std::string file =
                sheet + (pages.size() > 1 ? "_" + std::to_string(p + 1) : std::string()) + ".png";
            cairo_surface_write_to_png(page.surface(), (dir_ / file).string().c_str());
            ++written;
        }
    }
    return written;
}

} // namespace content
