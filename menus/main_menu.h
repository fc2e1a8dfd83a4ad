#pragma once
// The main menu: an animated scene (a courtyard with a pool whose water scrolls, a
// fountain, the heroine waving) under the logo that rises out of the hotel, and six
// buttons that slide in from the right once the logo has arrived. Made with the
// in-level flag it is the pause menu over a running level: "continue" returns to the
// level and "abort" asks before leaving it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/held_sprite.h"
#include "gfx/ini_sprite.h"
#include "menus/page_links.h"
#include "ui/base_menu.h"
#include "ui/screen_fade.h"

struct sFont;
struct sSprite;

inline constexpr const char* kMainMenuIni = "data/mainmenu.ini";
inline constexpr const char* kMenuMusic = "data/SOUNDS/menu.ogg";
inline constexpr int kMenuButtons = 6;          // "start" and the five after it
inline constexpr int kButtonsOffScreenX = 1300; // beyond the right edge
inline constexpr int kButtonGap = 50;           // between sliding buttons
inline constexpr int kLogoDelayMs = 400;
inline constexpr float kLogoGrowth = 2000000.0f; // scale = elapsed^2 / this
inline constexpr float kWaveSpeed = 8.0f;        // pixels per second

// The scene's pieces in data/menu/main/sprites.ini; the last seven are loaded for the
// pages that share them but not drawn here.
enum MainMenuPiece {
    kPieceBack,
    kPieceBackMaskC,
    kPieceWave,
    kPiecePool,
    kPieceFountain,
    kPieceMirra,
    kPieceHand2,
    kPieceBackNight,
    kPieceHand1,
    kPieceBackMaskL,
    kPieceBackMaskR,
    kPieceBird,
    kPieceCloudsBig,
    kPieceCloudsSmall,
    kMainMenuPieces
};
extern const char* const kMainMenuPieceNames[kMainMenuPieces];

// What decides the scene's pixels: two draws with equal states give the same picture.
struct sMainMenuScene {
    float logoScale = -1.0f, logoY = 0.0f;
    int wave = 0; // the water's cut, in rows
    int fountainFrame = 0, handFrame = 0;
    bool hand = false;   // the waving hand shows (no options page open)
    std::string welcome; // the greeting line, empty when none shows
    bool operator==(const sMainMenuScene&) const = default;
};

// The greeting line under the scene, from the translated greeting and the player's name.
std::string WelcomeText(std::string_view greeting, std::string_view name);

class cMainMenu : public UIBaseMenu {
public:
    explicit cMainMenu(bool inLevel);
    ~cMainMenu() override;

    int Command(UIWnd* sender) override;
    // Takes the button captions again from the translation table (the language changed).
    void Recaption() override;
    int Update(int ms) override;
    int Draw() override;

    // The i-th button from "start" on (0..5), or null.
    UIWnd* Button(int i) const;

    bool inLevel = false;
    int32_t savedCursorKind = 0;
    sFont* calendarFont = nullptr;
    sFont* textFont = nullptr;
    sSprite* logo = nullptr;
    std::array<cIniSprite, kMainMenuPieces> pieces{};
    float logoX = 512.0f, logoY = 340.0f;
    int32_t logoElapsed = 0;
    float logoScale = 0.0f;
    int homeX = 0;
    int sweepX = 0;        // the sliding-in buttons' line: button i stops at sweep x + 50 (i + 1)
    bool pageOver = false; // a page opened from here: the buttons slide out while it is open
    float wavePosition = 0.0f;
    // The scene as last drawn: a frame copies it and redraws only the rows of the pieces
    // that moved since (the water, the fountain, the hand), not the whole courtyard.
    cHeldSprite sceneCanvas;
    sMainMenuScene canvasScene;
    bool canvasValid = false;

private:
    PreviousPicture previousPicture;
    void BuildInLevelForm();
    void CaptionInLevelForm();
    void StepLogo(int ms);
    void StepButtons(int ms);
    bool Covered() const;
    bool ButtonsHome() const;
    void StepWave(int ms);
    sMainMenuScene CurrentScene() const;
    void DrawScene();
    void DrawSceneLayers(const sMainMenuScene& scene);
    void UpdateCanvas(const sMainMenuScene& scene);
    void DrawLogo();
    void DrawWave();
    std::string WelcomeLine() const;
    int Start();
    // Slides the buttons out and pushes a page over the menu.
    int OpenPage(const char* name);
    // Pushes the yes/no screen over the menu with that question (kYesNoAbort, kYesNoExit).
    int AskYesNo(const char* kind);
};
