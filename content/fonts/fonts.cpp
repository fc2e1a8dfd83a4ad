// Every font the engine loads: sheet, grey mask(s) and metrics.
//
// Sizes fit where the text is drawn: button captions on the 52-pixel button skin, score
// rows 35 pixels apart, level-end figures 50 pixels apart, interface captions on the
// in-level panel, big falling messages across the middle of the screen.
#include "content/core/core.h"
#include "content/fonts/font_sheet.h"

namespace content {
namespace {

constexpr const char* kRound = "ComicNeue-Bold.otf";   // friendly, rounded hand lettering
constexpr const char* kPlain = "Andika-Bold.ttf";      // very readable text face
constexpr const char* kNumbers = "Comfortaa-Bold.ttf"; // soft geometric figures

constexpr uint32_t kInk = 0x4A2408; // dark brown outline of the menu lettering
constexpr uint32_t kCream = 0xFFF9EA;

GlyphLook outlined(uint32_t top, uint32_t bottom, uint32_t outline, double width,
                   double shadowAlpha = 0.45) {
    GlyphLook l;
    l.fillTop = top;
    l.fillBottom = bottom;
    l.outline = outline;
    l.outlineWidth = width;
    l.shadow = 0x1E0E02;
    l.shadowAlpha = shadowAlpha;
    l.shadowDx = 1;
    l.shadowDy = 2;
    l.shadowBlur = 2;
    return l;
}

GlyphLook haloed(uint32_t colour, uint32_t halo, double width) {
    GlyphLook l;
    l.fillTop = l.fillBottom = colour;
    l.outline = halo;
    l.outlineWidth = width;
    return l;
}

void font(Pack& pack, const FontSpec& spec) {
    buildFont(pack, spec);
}

// Button captions and every control's default text: normal, highlighted, pressed.
void menuFont(Pack& pack) {
    FontSpec s{"data/menufont.jpg", {}, kRound, 25, 2, SheetFormat::JpegWithMask, {}};
    s.variants = {outlined(kCream, 0xFFE7B0, kInk, 2.5),
                  outlined(0xFFFFFF, 0xFFF07A, 0x9C3A00, 2.5, 0.55),
                  outlined(0xFFE48A, 0xF2B84A, 0x3A1C06, 2.5, 0.25)};
    s.variants[1].glow = 0xFFC640;
    s.variants[1].glowAlpha = 0.6;
    s.variants[1].glowRadius = 2;
    for (GlyphLook& l : s.variants)
        l.shadowDy = 1.5;
    s.stretch = 1.27;
    font(pack, s);
}

// Captions of buttons that cannot be used (ignore state): pale and quiet.
void menuFont2(Pack& pack) {
    FontSpec s{"data/menufont2.jpg", {}, kRound, 25, 2, SheetFormat::JpegWithMask, {}};
    s.variants = {outlined(0xEEE9DF, 0xCFC7B8, 0x7D7263, 2.0, 0.2)};
    s.stretch = 1.27;
    font(pack, s);
}

// Body text of tips, comics and pages: dark and plain with a light edge.
void textFont(Pack& pack) {
    FontSpec s{"data/textfont.jpg", {}, kPlain, 17, 1, SheetFormat::JpegWithMask, {}};
    s.variants = {haloed(0x2A2238, 0xFFFDF6, 1.4)};
    s.stretch = 1.12;
    font(pack, s);
}

// Money: golden figures with a dark edge.
void cashFont(Pack& pack) {
    FontSpec s{"data/cashfont.jpg", {}, kNumbers, 24, 3, SheetFormat::JpegWithMask, {}};
    s.variants = {outlined(0xFFF4A8, 0xF2A516, 0x4A2A00, 2.2)};
    font(pack, s);
}

// Big falling messages ("Get ready!", "Goal complete!").
void bigFont(Pack& pack) {
    FontSpec s{"data/bigfont.jpg", {}, kRound, 62, 8, SheetFormat::JpegWithMask, {}};
    GlyphLook l = outlined(0xFFFFFF, 0xFFD23A, 0x8A1E00, 4.5, 0.5);
    l.shadowDx = 2;
    l.shadowDy = 4;
    l.shadowBlur = 4;
    s.variants = {l};
    font(pack, s);
}

// Calendar, help pages and the welcome line: warm dark brown on a light edge.
void calendarFont(Pack& pack) {
    FontSpec s{"data/calendar.tga", {}, kPlain, 19, 1, SheetFormat::TgaWithMask, {}};
    s.variants = {haloed(0x3B2412, 0xFFF6E2, 1.6)};
    s.stretch = 1.12;
    font(pack, s);
}

// In-level panel captions and the score table: white with a dark edge.
void interfaceFont(Pack& pack) {
    FontSpec s{"data/ifacefont.tga", {}, kPlain, 16, 2, SheetFormat::TgaWithMask, {}};
    s.variants = {outlined(0xFFFFFF, 0xFFF1C8, 0x2B1A0C, 1.8, 0.35)};
    s.variants[0].shadowDy = 1.5;
    s.variants[0].shadowBlur = 1;
    s.stretch = 1.12;
    font(pack, s);
}

// Rising money amounts: green figures.
void digitsFont(Pack& pack) {
    FontSpec s{"data/digits_green.tga",
               {"data/_digits.tga"},
               kNumbers,
               22,
               3,
               SheetFormat::TgaWithMask,
               {}};
    s.variants = {outlined(0xC8FF8C, 0x3CC23A, 0x0E3A0A, 2.2, 0.4)};
    font(pack, s);
}

// Praise ("Excellent!"): warm letters inside a glow; the glow image is a font of its own.
void praiseFont(Pack& pack) {
    FontSpec s{"data/font_exellent.tga", {}, kRound, 36, 6, SheetFormat::TgaWithGlowMask, {}};
    GlyphLook l = outlined(0xFFFFFF, 0xFFB52E, 0x8C2A00, 3.0, 0.0);
    l.glow = 0xFFE27A;
    l.glowAlpha = 0.9;
    l.glowRadius = 6;
    s.variants = {l};
    s.stretch = 1.12;
    font(pack, s);
}

} // namespace
} // namespace content

HOTEL_CONTENT_STEP("fonts/menu", content::menuFont);
HOTEL_CONTENT_STEP("fonts/menu2", content::menuFont2);
HOTEL_CONTENT_STEP("fonts/text", content::textFont);
HOTEL_CONTENT_STEP("fonts/cash", content::cashFont);
HOTEL_CONTENT_STEP_COST("fonts/big", content::bigFont, 3);
HOTEL_CONTENT_STEP("fonts/calendar", content::calendarFont);
HOTEL_CONTENT_STEP("fonts/interface", content::interfaceFont);
HOTEL_CONTENT_STEP("fonts/digits", content::digitsFont);
HOTEL_CONTENT_STEP_COST("fonts/praise", content::praiseFont, 2);
