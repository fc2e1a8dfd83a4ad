#pragma once
// The dialog frame every page over another screen shares: an opaque white panel edged
// with corner, edge and stretched tail pieces, optionally on a darkened copy of the
// screen beneath. The pieces are loaded once, by the title page or by the first frame
// drawn, and kept until shutdown.

// The veil alpha that draws no veil (the screen beneath stays as bright as it was).
inline constexpr int kDialogNoVeil = 60;
// The panel is never smaller than this, whatever size is asked for.
inline constexpr int kDialogMinWidth = 472;
inline constexpr int kDialogMinHeight = 642;

// Loads the fourteen pieces (a second call does nothing).
void LoadDialogFrame();
// Releases them (shutdown; tests).
void ReleaseDialogFrame();
// Black over the whole screen at min(alpha, 255) unless alpha is kDialogNoVeil, then
// the panel at (x, y), at least kDialogMinWidth x kDialogMinHeight; the tails stretch
// over the width and height asked for.
void DrawDialogFrame(int alpha, int x, int y, int width, int height);
