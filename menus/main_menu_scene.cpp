// The main menu's moving parts: the rising logo, the sliding buttons, the scrolling
// water, and the drawing of the scene with its two-second entrance.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "files/ini.h"
#include "files/profile.h"
#include "game/kit/effects.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/frame_clip.h"
#include "gfx/sprite.h"
#include "menus/main_menu.h"
#include "platform/window.h"
#include "ui/layout.h"
#include "ui/marked_text.h"
#include "ui/navigation.h"
#include "ui/screen_fade.h"
#include "ui/screens.h"

namespace {

// The logo's path: it starts at the middle of the hotel and rises above the screen's top.
constexpr sPointF kLogoP0{512.0f, 340.0f};
constexpr sPointF kLogoP1{512.0f, -200.0f};
constexpr sPointF kLogoP2{512.0f, -100.0f};
constexpr int kWelcomeX = 512, kWelcomeY = 700;
constexpr int kWelcomeNameChars = 15;

} // namespace

int cMainMenu::Update(int ms) {
    StepLogo(ms);
    time += ms;
    StepButtons(ms);
    StepWave(ms);
    // Animated pieces (the fountain's spray, the waving hand) run on their own clocks.
    for (cIniSprite& piece : pieces)
        if (piece.lenght > 1) piece.clock += ms;
    UIWnd::Update(ms);
    return 1;
}

void cMainMenu::StepLogo(int ms) {
    if (time <= kLogoDelayMs) return;
    logoElapsed += ms;
    const float elapsed = static_cast<float>(logoElapsed);
    logoScale = std::min(1.0f, elapsed * elapsed / kLogoGrowth);
    logoY = BezierPoint(kLogoP0, kLogoP1, kLogoP2, logoScale).y;
}

// Whether a screen lies over this menu on the root window.
bool cMainMenu::Covered() const {
    const UIWnd* root = uiRootWindow();
    if (!root) return false;
    const int count = root->ChildCount();
    for (int i = 0; i < count; ++i)
        if (root->Child(i) == this) return i < count - 1;
    return false;
}

// The buttons' slide follows what is on screen, not where the buttons happen to be: out
// while a page opened from here lies over the menu, in whenever the menu is the current
// screen again. A page closed at any point of the slide-out (even on the step it opened)
// turns the slide round from where the buttons stand, so they always come back, and they
// never come in while the page is still open.
void cMainMenu::StepButtons(int ms) {
    UIWnd* start = Button(0);
    if (!start) return;
    if (pageOver && Covered()) {
        // Sliding out: "start" leads to the off-screen x, each button trails the one
        // before by 50 pixels (one still further out, the page having opened while it
        // came in, waits there).
        start->x = static_cast<int16_t>(
            std::max<int>(start->x, std::min(start->x + ms, kButtonsOffScreenX)));
        for (int i = 1; i < kMenuButtons; ++i)
            if (UIWnd* b = Button(i)) {
                const int trail = std::max(homeX, Button(i - 1)->x - kButtonGap);
                b->x = static_cast<int16_t>(std::max<int>(b->x, trail));
            }
        return;
    }
    if (pageOver) {
        // The page has closed: the sweep starts at "start" as it stands.
        pageOver = false;
        sweepX = start->x - kButtonGap;
    }
    if (logoScale < 1.0f || ButtonsHome()) return;
    // Sliding in, one after another, once the logo has arrived: the sweep passes each
    // button in turn and takes it along; no button moves right on the way.
    sweepX -= ms;
    for (int i = 0; i < kMenuButtons; ++i)
        if (UIWnd* b = Button(i)) {
            const int swept = std::min<int>(b->x, sweepX + kButtonGap + kButtonGap * i);
            b->x = static_cast<int16_t>(std::max(homeX, swept));
        }
    if (ButtonsHome()) sweepX = homeX;
}

bool cMainMenu::ButtonsHome() const {
    for (int i = 0; i < kMenuButtons; ++i)
        if (const UIWnd* b = Button(i); b && b->x != homeX) return false;
    return true;
}

void cMainMenu::StepWave(int ms) {
    const cIniSprite& wave = pieces[kPieceWave];
    const int height = wave.sprite ? wave.sprite->height : 0;
    wavePosition += static_cast<float>(ms) * kWaveSpeed / 1000.0f;
    if (wavePosition > static_cast<float>(wave.y + height - 1)) wavePosition = wave.y;
}

int cMainMenu::Draw() {
    // The screen before fades to black. The kept picture with its veil is the whole
    // picture: the in-level form must not let the root draw the day beneath over it.
    if (previousPicture.DrawFadingOut(time)) return 1;
    DrawScene();
    for (int i = 0; i < kMenuButtons; ++i)
        if (UIWnd* b = Button(i)) DrawButtonSkin(b, 1.0f, -1);
    if (time < kFadeInEndMs) DrawBlackVeil(FadeInAlpha(time));
    UIWndSprite::Draw();
    return 1;
}

sMainMenuScene cMainMenu::CurrentScene() const {
    sMainMenuScene scene;
    scene.logoScale = logoScale;
    scene.logoY = logoY;
    scene.wave = static_cast<int>(std::lround(wavePosition));
    const cIniSprite& fountain = pieces[kPieceFountain];
    const cIniSprite& hand = pieces[kPieceHand2];
    if (fountain.sprite)
        scene.fountainFrame = gfxFrameAt(fountain.sprite, static_cast<uint32_t>(fountain.clock));
    if (hand.sprite) scene.handFrame = gfxFrameAt(hand.sprite, static_cast<uint32_t>(hand.clock));
    const UIWnd* root = uiRootWindow();
    scene.hand = !root || !root->FindChild(kScreenOptions);
    scene.welcome = WelcomeLine();
    return scene;
}

void cMainMenu::DrawSceneLayers(const sMainMenuScene& scene) {
    DrawIniSprite(pieces[kPieceBack]);
    DrawLogo();
    DrawIniSprite(pieces[kPieceBackMaskC]);
    DrawWave();
    DrawIniSprite(pieces[kPiecePool]);
    DrawIniSprite(pieces[kPieceFountain]);
    if (!scene.welcome.empty() && calendarFont)
        grText(calendarFont, kWelcomeX, kWelcomeY, scene.welcome.c_str(), 0, 0, 0);
    DrawIniSprite(pieces[kPieceMirra]);
    if (scene.hand) DrawIniSprite(pieces[kPieceHand2]);
}

void cMainMenu::DrawScene() {
    const sMainMenuScene scene = CurrentScene();
    if (!sceneCanvas) sceneCanvas.Reset(grCreateSprite(kScreenWidth, kScreenHeight, nullptr));
    sSprite* screen = grGetTarget();
    if (!sceneCanvas || !(sceneCanvas->pixels || sceneCanvas->surface) || !screen ||
        screen->width != kScreenWidth || screen->fullHeight() != kScreenHeight) {
        DrawSceneLayers(scene); // no room for the canvas: the scene straight onto the screen
        return;
    }
    UpdateCanvas(scene);
    grDraw(0, 0, sceneCanvas, 0);
}

namespace {

// Rows [top, bottom) of a piece drawn at y, for a redraw of what it covered.
struct sRows {
    int top = 0, bottom = 0;
};
sRows pieceRows(const cIniSprite& piece) {
    return piece.sprite ? sRows{piece.y, piece.y + piece.sprite->height} : sRows{};
}

} // namespace

// Brings the canvas to the scene. The moving pieces are redrawn as bands of whole rows
// with every layer clipped to the band: whole rows, because the water is drawn a little
// narrower than its texture and a clip at its side would shift the columns it samples.
// Every other layer is drawn at its own size, so clipping its rows changes no pixel.
// A logo on its way up is scaled in both directions: the whole scene is drawn then.
void cMainMenu::UpdateCanvas(const sMainMenuScene& scene) {
    sSprite* screen = grGetTarget();
    grSetTarget(sceneCanvas);
    const sRect16 whole = sceneCanvas->rect;
    const bool logoAtRest = scene.logoScale == 0.0f || scene.logoScale == 1.0f;
    if (!canvasValid || !logoAtRest || scene.logoScale != canvasScene.logoScale ||
        scene.logoY != canvasScene.logoY || scene.welcome != canvasScene.welcome) {
        DrawSceneLayers(scene);
    } else {
        sRows bands[3];
        int count = 0;
        if (scene.wave != canvasScene.wave) {
            const cIniSprite& wave = pieces[kPieceWave];
            bands[count++] = {wave.y, wave.y + (wave.sprite ? wave.sprite->height : 0)};
        }
        if (scene.fountainFrame != canvasScene.fountainFrame)
            bands[count++] = pieceRows(pieces[kPieceFountain]);
        if (scene.handFrame != canvasScene.handFrame || scene.hand != canvasScene.hand)
            bands[count++] = pieceRows(pieces[kPieceHand2]);
        for (int i = 0; i < count; ++i) {
            const int top = std::clamp(bands[i].top, 0, kScreenHeight);
            const int bottom = std::clamp(bands[i].bottom, top, kScreenHeight);
            if (top == bottom) continue;
            sceneCanvas->rect =
                sRect16{0, static_cast<int16_t>(top), kScreenWidth, static_cast<int16_t>(bottom)};
            DrawSceneLayers(scene);
        }
        sceneCanvas->rect = whole;
    }
    grSetTarget(screen);
    canvasScene = scene;
    canvasValid = true;
}

void cMainMenu::DrawLogo() {
    if (!logo) return;
    const int w = static_cast<int>(logoScale * logo->width);
    const int h = static_cast<int>(logoScale * logo->height);
    if (w <= 0 || h <= 0) return;
    const int left = static_cast<int>(512.0f - logoScale * logo->width / 2.0f + 5.0f);
    grDraw(left, static_cast<int>(logoY), w, h, logo, 0, 0, logo->width, logo->height, 0);
}

// The water's texture scrolls down in a loop: the rows below the cut are drawn at the
// top, the rows above it under them.
void cMainMenu::DrawWave() {
    const cIniSprite& wave = pieces[kPieceWave];
    sSprite* s = wave.sprite;
    if (!s) return;
    const int w = s->width, H = s->height, Y = wave.y;
    const int p = static_cast<int>(std::lround(wavePosition));
    const int h = std::clamp(Y + H - p, 0, H);
    const int drawW = w - 12, sourceW = w - 10;
    if (H - h > 0) grDraw(wave.x, Y, drawW, H - h, s, 0, h, sourceW, H - h, 0);
    if (h > 0) grDraw(wave.x, p, drawW, h, s, 0, 0, sourceW, h, 0);
}

std::string cMainMenu::WelcomeLine() const {
    if (prfCount() < 2) return {};
    const std::string greeting =
        uiNarrow(iniTranslate("data/translation.ini", "#MAIN_MENU_WELCOME_TEXT"));
    const std::string_view name(Progress().player.data());
    return WelcomeText(greeting, name.substr(0, std::min<size_t>(name.size(), kWelcomeNameChars)));
}

namespace {

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

// "Welcome," and "Tessa" give "Welcome, Tessa!": one blank between the greeting and the
// name, none before the mark; without a name the greeting's own trailing comma goes too.
std::string WelcomeText(std::string_view greeting, std::string_view name) {
    std::string line(trimmed(greeting));
    const std::string_view who = trimmed(name);
    if (who.empty()) {
        while (!line.empty() && (line.back() == ',' || line.back() == ' '))
            line.pop_back();
    } else {
        if (!line.empty()) line += ' ';
        line += who;
    }
    return line + '!';
}
