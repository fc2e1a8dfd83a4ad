#include "menus/dialog_frame.h"

#include <algorithm>

#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "ui/screen_fade.h"

namespace {

enum Piece {
    kCornerTL,
    kCornerBL,
    kCornerBR,
    kCornerTR,
    kEdgeBL,
    kEdgeBR,
    kEdgeTL,
    kEdgeRT,
    kEdgeRB,
    kEdgeLT,
    kTailL,
    kTailB,
    kTailR,
    kTailT,
    kPieceCount
};

constexpr const char* kPieceFiles[kPieceCount] = {
    "data/MENU/DlgWnd/framecorner_tl.tga", "data/MENU/DlgWnd/framecorner_bl.tga",
    "data/MENU/DlgWnd/framecorner_br.tga", "data/MENU/DlgWnd/framecorner_tr.tga",
    "data/MENU/DlgWnd/frame_bl.tga",       "data/MENU/DlgWnd/frame_br.tga",
    "data/MENU/DlgWnd/frame_tl.tga",       "data/MENU/DlgWnd/frame_rt.tga",
    "data/MENU/DlgWnd/frame_rb.tga",       "data/MENU/DlgWnd/frame_lt.tga",
    "data/MENU/DlgWnd/frame_l_tail.tga",   "data/MENU/DlgWnd/frame_b_tail.tga",
    "data/MENU/DlgWnd/frame_r_tail.tga",   "data/MENU/DlgWnd/frame_t_tail.tga",
};
// Opaque: the dialog's texts stand on plain white, with nothing of the screen beneath
// showing through them.
constexpr uint32_t kPanelColor = 0xFFFFFFFFu;

sSprite* g_pieces[kPieceCount] = {};
bool g_loaded = false;

// A missing piece counts as 0 x 0 and draws nothing.
int widthOf(Piece p) {
    return g_pieces[p] ? g_pieces[p]->width : 0;
}
int heightOf(Piece p) {
    return g_pieces[p] ? g_pieces[p]->height : 0;
}

void whole(Piece p, int x, int y) {
    if (g_pieces[p]) grDraw(x, y, g_pieces[p], 0);
}

// A tail stretched to `length` along its edge; nothing for a length of 0 or less (a
// negative width would mirror the piece back over the corner it starts from).
void tail(Piece p, int x, int y, int length, bool horizontal) {
    sSprite* s = g_pieces[p];
    if (!s || length <= 0) return;
    const int w = horizontal ? length : s->width;
    const int h = horizontal ? s->height : length;
    grDraw(x, y, w, h, s, 0, 0, s->width, s->height, 0);
}

} // namespace

void LoadDialogFrame() {
    if (g_loaded) return;
    g_loaded = true;
    for (int i = 0; i < kPieceCount; ++i)
        g_pieces[i] = grLoadSprite(kPieceFiles[i]);
}

void ReleaseDialogFrame() {
    for (sSprite*& s : g_pieces) {
        grRelease(s);
        s = nullptr;
    }
    g_loaded = false;
}

void DrawDialogFrame(int a, int x, int y, int w, int h) {
    // A run that did not start at the title page (a single day) loads the pieces here,
    // so no dialog ever shows as a bare panel.
    LoadDialogFrame();
    const int R = x + std::max(w, kDialogMinWidth);
    const int B = y + std::max(h, kDialogMinHeight);
    if (a != kDialogNoVeil) DrawBlackVeil(std::min(a, 255));

    // The inside, in three rectangles that leave the corner squares to their pieces.
    grFillRect(x + widthOf(kCornerTL), y + heightOf(kEdgeTL), R - widthOf(kEdgeRT),
               B - heightOf(kCornerBR), kPanelColor);
    grFillRect(x + widthOf(kEdgeLT), y + heightOf(kCornerTL), x + widthOf(kCornerTL),
               B - heightOf(kEdgeBL), kPanelColor);
    grFillRect(x + widthOf(kCornerTL), B - heightOf(kCornerBR), R - widthOf(kCornerBR),
               B - heightOf(kEdgeBL), kPanelColor);

    // Tails between the fixed pieces; they follow the size asked for, not the minimum.
    tail(kTailT, x + widthOf(kEdgeTL) + widthOf(kCornerTL), y,
         w - widthOf(kCornerTR) - widthOf(kEdgeTL) - widthOf(kCornerTL), true);
    tail(kTailB, x + widthOf(kCornerBL) + widthOf(kEdgeBL), B - heightOf(kTailB),
         w - widthOf(kEdgeBR) - widthOf(kCornerBR) - widthOf(kCornerBL) - widthOf(kEdgeBL), true);
    const int sideY = y + heightOf(kEdgeLT) + heightOf(kCornerTL);
    const int sideH = h - heightOf(kCornerBL) - heightOf(kEdgeLT) - heightOf(kCornerTL);
    tail(kTailL, x, sideY, sideH, false);
    tail(kTailR, R - widthOf(kTailR), sideY, sideH, false);

    whole(kCornerTL, x, y);
    whole(kCornerBL, x, B - heightOf(kCornerBL));
    whole(kCornerTR, R - widthOf(kCornerTR), y);
    whole(kCornerBR, R - widthOf(kCornerBR), B - heightOf(kCornerBR));

    whole(kEdgeBL, x + widthOf(kCornerBL), B - heightOf(kEdgeBL));
    whole(kEdgeBR, R - widthOf(kEdgeBR) - widthOf(kCornerBR), B - heightOf(kEdgeBR));
    whole(kEdgeTL, x + widthOf(kCornerTL), y);
    whole(kEdgeLT, x, y + heightOf(kCornerTL));
    whole(kEdgeRT, R - widthOf(kEdgeRT), y + heightOf(kCornerTR));
    whole(kEdgeRB, R - widthOf(kEdgeRB), B - heightOf(kEdgeRB) - heightOf(kCornerBR));
}
