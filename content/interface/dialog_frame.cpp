// The dialog frame: a golden rounded border around the engine's white panel.
//
// The engine fills the inside itself (opaque white, so no text of the screen beneath
// shows through the dialog's own) with three rectangles that leave
// the top-left and bottom-right corner squares to their pieces, and cover the inner part
// of the top-right and bottom-left corner squares. So the top-left and bottom-right
// corners carry the panel's white inside their border, the other two do not. Edge pieces
// sit next to the corners and carry a small ornament; tails are plain slices of the
// border the engine stretches between them.
#include <cmath>
#include <string>
#include <vector>

#include "content/core/core.h"

namespace content {
namespace {

constexpr int kBorder = 16; // thickness of every edge
constexpr int kCorner = 48; // corner squares
constexpr int kEdge = 64;   // edge pieces beside the corners
constexpr int kTail = 8;    // stretched slices
constexpr int kSize = 2 * kCorner + 2 * kEdge + 3 * kTail;
constexpr double kOuterRadius = 26;
constexpr double kPanelAlpha = 1.0;

// One gold bead with a highlight.
void bead(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.98, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.80, 0.45, 0.08);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, 0x5E2F08);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The whole frame at kSize x kSize; `withInside` paints the panel white inside the border.
Canvas master(bool withInside) {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    const double half = kBorder / 2.0;
    if (withInside) {
        roundedRect(cr, half, half, kSize - kBorder, kSize - kBorder, kOuterRadius - half);
        cairo_set_source_rgba(cr, 1, 1, 1, kPanelAlpha);
        cairo_fill(cr);
    }
    // The band: a golden gradient across its thickness, drawn as a thick stroke.
    roundedRect(cr, half, half, kSize - kBorder, kSize - kBorder, kOuterRadius - half);
    cairo_set_line_width(cr, kBorder - 1);
    setColor(cr, 0xE9A53A);
    cairo_stroke(cr);
    roundedRect(cr, half - 2.5, half - 2.5, kSize - kBorder + 5, kSize - kBorder + 5,
                kOuterRadius - half + 2.5);
    cairo_set_line_width(cr, 4);
    setColor(cr, 0xFFD77E);
    cairo_stroke(cr);
    roundedRect(cr, half + 3.5, half + 3.5, kSize - kBorder - 7, kSize - kBorder - 7,
                kOuterRadius - half - 3.5);
    cairo_set_line_width(cr, 3);
    setColor(cr, 0xC47A1C);
    cairo_stroke(cr);
    // Dark outer and inner contours.
    roundedRect(cr, 1, 1, kSize - 2, kSize - 2, kOuterRadius);
    cairo_set_line_width(cr, 2);
    setColor(cr, 0x5E2F08);
    cairo_stroke(cr);
    roundedRect(cr, kBorder - 1, kBorder - 1, kSize - 2 * kBorder + 2, kSize - 2 * kBorder + 2,
                kOuterRadius - kBorder + 1);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, 0x7A4210);
    cairo_stroke(cr);
    // Ornaments: a bead on each corner and three on each edge piece.
    const double m = half;
    for (double cx : {m, double(kSize) - m})
        for (double cy : {m, double(kSize) - m})
            bead(cr, cx, cy, 7.5);
    auto beads = [&](double x, double y, bool horizontal) {
        for (int i = -1; i <= 1; ++i) {
            const double d = i * 14.0;
            bead(cr, horizontal ? x + d : x, horizontal ? y : y + d, i == 0 ? 5.0 : 3.5);
        }
    };
    const double e1 = kCorner + kEdge / 2.0, e2 = kSize - kCorner - kEdge / 2.0;
    beads(e1, m, true);          // frame_tl
    beads(e1, kSize - m, true);  // frame_bl
    beads(e2, kSize - m, true);  // frame_br
    beads(m, e1, false);         // frame_lt
    beads(kSize - m, e1, false); // frame_rt
    beads(kSize - m, e2, false); // frame_rb
    return c;
}

// The frame put together the way the engine draws a 472 x 642 dialog, over a busy
// background so the panel's translucency shows.
Canvas assembledDialog(const std::vector<Canvas>& p) {
    enum { ctl, ctr, cbl, cbr, ftl, fbl, fbr, flt, frt, frb, tt, tb, tl, tr };
    const int w = 472, h = 642, x = 24, y = 24, R = x + w, B = y + h;
    Canvas out(w + 48, h + 48);
    cairo_t* cr = out.cr();
    setVerticalGradient(cr, 0, h + 48, 0x6FB7E8, 0x3C8A3E);
    cairo_paint(cr);
    for (int i = 0; i < 12; ++i) {
        starPath(cr, 40 + (i * 97) % 440, 40 + (i * 173) % 600, 30, 14, 5);
        setColor(cr, i % 2 ? 0xE8413C : 0xFFD23A);
        cairo_fill(cr);
    }
    auto W = [&](int i) { return p[i].width(); };
    auto H = [&](int i) { return p[i].height(); };
    auto fill = [&](int l, int t, int r, int b) {
        cairo_rectangle(cr, l, t, r - l, b - t);
        cairo_set_source_rgba(cr, 1, 1, 1, kPanelAlpha);
        cairo_fill(cr);
    };
    fill(x + W(ctl), y + H(ftl), R - W(frt), B - H(cbr));
    fill(x + W(flt), y + H(ctl), x + W(ctl), B - H(fbl));
    fill(x + W(ctl), B - H(cbr), R - W(cbr), B - H(fbl));
    auto stretch = [&](int i, int px, int py, int len, bool horizontal) {
        if (len <= 0) return;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, horizontal ? double(len) / W(i) : 1.0,
                    horizontal ? 1.0 : double(len) / H(i));
        cairo_set_source_surface(cr, p[i].surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    stretch(tt, x + W(ftl) + W(ctl), y, w - W(ctr) - W(ftl) - W(ctl), true);
    stretch(tb, x + W(cbl) + W(fbl), B - H(tb), w - W(fbr) - W(cbr) - W(cbl) - W(fbl), true);
    stretch(tl, x, y + H(flt) + H(ctl), h - H(cbl) - H(flt) - H(ctl), false);
    stretch(tr, R - W(tr), y + H(flt) + H(ctl), h - H(cbl) - H(flt) - H(ctl), false);
    out.paste(p[ctl], x, y);
    out.paste(p[cbl], x, B - H(cbl));
    out.paste(p[ctr], R - W(ctr), y);
    out.paste(p[cbr], R - W(cbr), B - H(cbr));
    out.paste(p[fbl], x + W(cbl), B - H(fbl));
    out.paste(p[fbr], R - W(fbr) - W(cbr), B - H(fbr));
    out.paste(p[ftl], x + W(ctl), y);
    out.paste(p[flt], x, y + H(ctl));
    out.paste(p[frt], R - W(frt), y + H(ctr));
    out.paste(p[frb], R - W(frb), B - H(frb) - H(cbr));
    return out;
}

void makeDialogFrame(Pack& pack) {
    const Canvas filled = master(true);
    const Canvas open = master(false);
    const std::string dir = "data/MENU/DlgWnd/";
    const int far = kSize - kCorner, tailAt = kCorner + kEdge;
    struct Piece {
        const char* name;
        const Canvas* from;
        int x, y, w, h;
    };
    const Piece pieces[] = {
        {"framecorner_tl", &filled, 0, 0, kCorner, kCorner},
        {"framecorner_tr", &open, far, 0, kCorner, kCorner},
        {"framecorner_bl", &open, 0, far, kCorner, kCorner},
        {"framecorner_br", &filled, far, far, kCorner, kCorner},
        {"frame_tl", &open, kCorner, 0, kEdge, kBorder},
        {"frame_bl", &open, kCorner, kSize - kBorder, kEdge, kBorder},
        {"frame_br", &open, far - kEdge, kSize - kBorder, kEdge, kBorder},
        {"frame_lt", &open, 0, kCorner, kBorder, kEdge},
        {"frame_rt", &open, kSize - kBorder, kCorner, kBorder, kEdge},
        {"frame_rb", &open, kSize - kBorder, far - kEdge, kBorder, kEdge},
        {"frame_t_tail", &open, tailAt, 0, kTail, kBorder},
        {"frame_b_tail", &open, tailAt, kSize - kBorder, kTail, kBorder},
        {"frame_l_tail", &open, 0, tailAt, kBorder, kTail},
        {"frame_r_tail", &open, kSize - kBorder, tailAt, kBorder, kTail},
    };
    std::vector<Canvas> cut;
    for (const Piece& p : pieces) {
        cut.push_back(crop(*p.from, p.x, p.y, p.w, p.h));
        writeTgaWithMask(pack, dir + p.name + ".tga", cut.back());
    }
    if (Gallery* g = pack.gallery())
        g->add("dialog as assembled", assembledDialog(cut), 1, "data_MENU_DlgWnd");
}

} // namespace
} // namespace content

HOTEL_CONTENT_STEP("interface/dialog_frame", content::makeDialogFrame);
