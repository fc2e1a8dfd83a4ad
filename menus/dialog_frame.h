#pragma once
// The dialog frame every page over another screen shares: a white translucent panel
// edged with corner, edge and stretched tail pieces, optionally on a darkened copy of
// the screen beneath. The pieces and the menu logo are loaded once by the title page
// and kept until shutdown.
struct sSprite;

// The veil alpha that draws no veil (the screen beneath stays as bright as it was).
inline constexpr int kDialogNoVeil = 60;
// The panel is never smaller than this, whatever size is asked for.
inline constexpr int kDialogMinWidth = 472;
inline constexpr int kDialogMinHeight = 642;

// Loads the fourteen pieces and the menu logo (a second call does nothing).
void LoadDialogFrame();
// Releases them (shutdown; tests).
void ReleaseDialogFrame();
// Black over the whole screen at min(alpha, 255) unless alpha is kDialogNoVeil, then
// the panel at (x, y), at least kDialogMinWidth x kDialogMinHeight; the tails stretch
// over the width and height asked for.
void DrawDialogFrame(int alpha, int x, int y, int width, int height);
// "data/menu/main/logo.jpg", loaded with the frame (null before LoadDialogFrame).
sSprite* MenuLogo();
