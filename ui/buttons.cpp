/*
 * Loads and draws two button kinds. LoadPrompt loads the shared sprite keys and, when "prompt"
 * names a section, builds a UIWndButtonIE from that section. FocusChanged then shows the prompt
 * only while the button is active or pressed. UIWndButtonIE adds per-state left and right end caps
 * and draws a centre stretched between them, then the caption, then the prompt.
 */
#include "ui/buttons.h"

#include <cstdlib>
#include <string>

#include "files/ini.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace {
constexpr const char* kStateNames[4] = {"ignore", "normal", "active", "press"};
int widthOf(const sSprite* s) {
    return s ? s->width : 0;
}
// A layout whose prompt names itself (or a chain back to it) must not recurse forever.
constexpr int kMaxPromptDepth = 4;
int g_promptDepth = 0;
} // namespace

UIWndButtonPrompt::UIWndButtonPrompt() = default;
UIWndButtonPrompt::~UIWndButtonPrompt() = default;

void UIWndButtonPrompt::LoadPrompt(const char* file, const char* section) {
    // The old prompt goes first, so a reload whose section has no "prompt" leaves none.
    prompt.reset();
    UIWndSprite::Load(file, section);
    const std::string name = iniGetString(file, section, "prompt");
    // The prompt's Load comes back here through UIWndButtonIE::Load. The depth counter stops a
    // section that names itself, or a chain back to it, after four nested levels.
    if (name.empty() || g_promptDepth >= kMaxPromptDepth) return;
    prompt = std::make_unique<UIWndButtonIE>();
    ++g_promptDepth;
    prompt->Load(file, name.c_str());
    --g_promptDepth;
    // The prompt is put in the ignore state after its load and takes the button's font.
    prompt->state = kStateIgnore;
    prompt->SetFont(font);
}

void UIWndButtonPrompt::Load(const char* file, const char* section) {
    LoadPrompt(file, section);
}

void UIWndButtonPrompt::FocusChanged() {
    if (prompt) prompt->hidden = (state == kStateActive || state == kStatePress) ? 0 : 1;
}

void UIWndButtonPrompt::DrawPrompt() {
    if (prompt) prompt->Draw();
}

int UIWndButtonPrompt::Draw() {
    DrawPrompt();
    return UIWndSprite::Draw();
}

void UIWndButtonIE::LoadEndCaps(const char* file, const char* section) {
    for (int s = 0; s < 4; ++s) {
        for (int side = 0; side < 2; ++side) {
            // The keys are made as side plus state name, for example "leftactive" or "rightpress".
            const std::string key = std::string(side == 0 ? "left" : "right") + kStateNames[s];
            const std::string image = iniGetString(file, section, key.c_str());
            if (image.empty()) continue;
            sSprite*& slot = side == 0 ? leftSprites[s] : rightSprites[s];
            // A missing key keeps the slot's earlier sprite. When the key is present, the new
            // sprite is loaded before the old one is released.
            sSprite* loaded = grLoadSprite(image.c_str());
            grRelease(slot);
            slot = loaded;
        }
    }
}

void UIWndButtonIE::Load(const char* file, const char* section) {
    LoadPrompt(file, section);
    LoadEndCaps(file, section);
}

void UIWndButtonIE::DrawBody() {
    // Only the low two bits pick one of the four states.
    const int s = state & 3;
    sSprite* centre = stateSprites[s];
    sSprite* left = leftSprites[s];
    sSprite* right = rightSprites[s];
    const int l = widthOf(left), r = widthOf(right);
    const int w = std::abs(xs);
    if (centre) {
        // Flip bits 0–3 mirror the centre horizontally for each state, and bits 4–7 mirror it
        // vertically, by passing a negative size. The centre fills the width left after both caps:
        // xs 200 with caps of 20 and 30 gives 150 px drawn from x + 20.
        const int dw = (flip & (1u << s)) ? -(w - l - r) : (w - l - r);
        const int dh = (flip & (1u << (4 + s))) ? -centre->height : centre->height;
        grDraw(x + l, y, dw, dh, centre, 0, 0, centre->width, centre->height,
               static_cast<uint32_t>(time));
    }
    if (left) grDraw(x, y, left, static_cast<uint32_t>(time));
    // The right cap ends at the window's right edge.
    if (right) grDraw(x + w - r, y, right, static_cast<uint32_t>(time));
    DrawCaption();
}

int UIWndButtonIE::Draw() {
    // Returns 0 in every case, and draws no children.
    if (hidden) return 0;
    DrawBody();
    DrawPrompt();
    return 0;
}
