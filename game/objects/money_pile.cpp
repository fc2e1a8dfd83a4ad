#include "game/objects/money_pile.h"

#include <algorithm>

#include "game/objects/object_colors.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace {

// Where each piece of the pile lies relative to the anchor; i counts the
// pieces of one heap or stack from the bottom up.
struct sPileSpot {
    int x;
    int y;
};
constexpr sPileSpot kLeftNote{-20, -10};
constexpr sPileSpot kRightNote{7, -14};
constexpr std::array<sPileSpot, kGoldStacks> kStackSpot{{{0, 0}, {7, 3}, {-3, 6}, {4, 9}}};
constexpr int kPieceRise = 2; // pixels each piece lies above the one below

void drawPiece(sSprite* sprite, int x, int y, bool mirror, bool tinted, uint32_t color) {
    if (!sprite) return;
    const int w = sprite->width, h = sprite->height;
    if (tinted)
        grDraw(MAT_TINT, x, y, mirror ? -w : w, h, sprite, 0, 0, w, h, color, 0);
    else if (mirror)
        grDraw(x, y, -w, h, sprite, 0, 0, 0);
    else
        grDraw(x, y, sprite, 0);
}

// One layer of the pile: the outline layer passes the outline sprites and a tint.
void drawLayer(const sMoneyPile& pile, int a, int b, sSprite* note, sSprite* gold, bool tinted,
               uint32_t color) {
    for (int i = 0; i < pile.leftNotes; ++i)
        drawPiece(note, a + kLeftNote.x, b + kLeftNote.y - kPieceRise * i, false, tinted, color);
    for (int i = 0; i < pile.rightNotes; ++i)
        drawPiece(note, a + kRightNote.x, b + kRightNote.y - kPieceRise * i, true, tinted, color);
    for (int s = 0; s < kGoldStacks; ++s)
        for (int i = 0; i < pile.stacks[s]; ++i)
            drawPiece(gold, a + kStackSpot[s].x, b + kStackSpot[s].y - kPieceRise * i, false,
                      tinted, color);
}

} // namespace

void LoadMoneyPile(sMoneyPile& pile) {
    ReleaseMoneyPile(pile);
    pile.gold = grLoadSprite(kGoldSprite);
    pile.note = grLoadSprite(kNoteSprite);
    pile.goldOutline = grLoadSprite(kGoldOutlineSprite);
    pile.noteOutline = grLoadSprite(kNoteOutlineSprite);
}

void ReleaseMoneyPile(sMoneyPile& pile) {
    for (sSprite** s : {&pile.gold, &pile.note, &pile.goldOutline, &pile.noteOutline}) {
        grRelease(*s);
        *s = nullptr;
    }
}

void AddMoney(sMoneyPile& pile, int a) {
    pile.amount += a;
    pile.stacks = {};
    pile.rightNotes = 0;
    pile.leftNotes = 0;
    const int coins = pile.goldUnit > 0 ? pile.amount / pile.goldUnit : 0;
    for (int c = 0; c < coins; ++c) {
        int j = 0;
        // The lead a stack may have over the next one: 6, 3, 2.
        while (j < kGoldStacks - 1 && pile.stacks[j] - pile.stacks[j + 1] >= 6 / (j + 1))
            ++j;
        ++pile.stacks[j];
    }
    const int notes = pile.noteUnit > 0 ? pile.amount / pile.noteUnit : 0;
    for (int n = 0; n < notes; ++n) {
        if (pile.rightNotes - pile.leftNotes > 1)
            ++pile.leftNotes;
        else
            ++pile.rightNotes;
    }
    if (pile.amount > 0) {
        pile.stacks[0] = std::max(pile.stacks[0], kFirstStackMinimum);
        pile.rightNotes = std::max(pile.rightNotes, 1);
    }
}

void DrawMoneyPile(const sMoneyPile& pile, int a, int b) {
    const uint32_t outline = pile.hover ? kOutlineGreen : kOutlineYellow;
    drawLayer(pile, a, b, pile.noteOutline, pile.goldOutline, true, outline);
    drawLayer(pile, a, b, pile.note, pile.gold, false, 0);
}
