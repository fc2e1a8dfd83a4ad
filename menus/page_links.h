#pragma once
// What the pages need from the screens around them: the main menu and the loading
// screen they lead on to, and the dialog frame they draw.
class UIWnd;

// The main menu's pictures; the options page shows the menu's heroine from it too.
inline constexpr const char* kMainMenuSprites = "data/menu/main/sprites.ini";

// A new main menu (not in-level), or none when no maker is registered.
UIWnd* NewMainMenuScreen();
// A new loading screen of the next level, or none when no maker is registered.
UIWnd* NewLoadingScreen();
// The shared dialog frame around the page's rectangle, without a veil.
void DrawPageFrame(int x, int y, int width, int height);
