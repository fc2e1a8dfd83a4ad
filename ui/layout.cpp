/*
 * Builds screens from INI layout sections and draws the shared button skin. AddIniControl makes a
 * control from the section's "type" and passes it to AddLayoutChild, which attaches it, gives it a
 * font, loads it and sets its state. RecaptionFromLayout walks the window tree again after a
 * language change. DrawButtonSkin draws a left cap, a stretched centre and a mirrored left cap as
 * the right end.
 */
#include "ui/layout.h"

#include <string>

#include "files/ini.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "ui/control_factory.h"
#include "ui/menu_resources.h"
#include "ui/wnd.h"

UIWnd* AddLayoutChild(UIWnd* screen, int select, UIWnd* control, const char* file,
                      const char* section, int state) {
    if (!screen || !control) {
        // A control given with no screen is destroyed here rather than returned.
        uiDestroyWindow(control);
        return nullptr;
    }
    if (!screen->AddChild(control)) return nullptr;
    // The menu font is given before Load, and only to a control that has no font yet.
    if (!control->font) control->SetFont(uiMenuFont());
    if (file)
        control->Load(file, section);
    else
        control->SetIdentifier(section);
    // State and select are set after Load, so they override anything the section set.
    control->state = static_cast<int8_t>(state);
    if (select >= 0) control->select = static_cast<int8_t>(select);
    return control;
}

UIWnd* AddIniControl(const char* section, const char* file, UIWnd* screen, int state) {
    const std::string type = iniGetString(file, section, "type");
    UIWnd* control = uiCreateControl(type.c_str());
    if (!control) return nullptr;
    return AddLayoutChild(screen, -1, control, file, section, state);
}

void RecaptionFromLayout(UIWnd* screen, const char* file) {
    if (!screen) return;
    for (int i = 0; i < screen->ChildCount(); ++i) {
        UIWnd* c = screen->Child(i);
        if (!c) continue;
        // Only a child whose section has a non-empty "name" gets new text. The walk goes into the
        // children of every child, recaptioned or not.
        if (*iniGetString(file, c->Identifier(), "name"))
            c->SetTextW(iniGetText(file, c->Identifier(), "name"));
        RecaptionFromLayout(c, file);
    }
}

namespace {

// One skin piece at its own width and the scaled height; a negative width mirrors.
void piece(sSprite* s, int x, int y, int width, float scale) {
    if (!s) return;
    // Only the height is scaled; the width stays as given.
    const int h = static_cast<int>(static_cast<float>(s->height) * scale);
    grDraw(x, y, width, h, s, 0, 0, s->width, s->height, 0);
}

int widthOf(const sSprite* s) {
    return s ? s->width : 0;
}

void drawSkin(int left, int right, int y, sSprite* leftCap, sSprite* centre, float scale) {
    const int capW = widthOf(leftCap);
    const int rightCapX = right - capW;
    piece(leftCap, left, y, capW, scale);
    // The centre fills the space between the caps. For left 100, right 300 and a 20 px cap, the
    // centre spans 120 to 280 and the mirrored cap is drawn at 280 with width -20.
    piece(centre, left + capW, y, rightCapX - (left + capW), scale);
    piece(leftCap, rightCapX, y, -capW, scale);
}

} // namespace

void DrawButtonSkin(UIWnd* c, float scale, int style) {
    if (!c || c->hidden) return;
    const UIMenuResources& r = uiMenuResources();
    // A control with exactly two children is drawn as a two-way switch.
    if (c->ChildCount() == 2) {
        // A two-way switch: its arrows sit at the ends, so the skin keeps 50 px clear.
        const int s = c->state & 3;
        drawSkin(c->x + 50, c->x + c->xs - 50, c->y, r.skinLeft[s], r.skinCenter[s], scale);
        return;
    }
    const int s = (style < 0 ? c->state : style) & 3;
    // Drawing also changes the control's font: menuFont2 for state 0, menuFont for the others.
    c->SetFont(s == 0 ? r.menuFont2 : r.menuFont);
    // The pressed state is drawn 2 px lower.
    const int d = s == 3 ? 2 : 0;
    drawSkin(c->x, c->x + c->xs, c->y + d, r.skinLeft[s], r.skinCenter[s], scale);
}
