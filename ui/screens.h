#pragma once
// The root window and the screen moves on it. The root window holds the screens as a
// stack: the last one added is the current screen, which alone is updated, drawn and
// given input. Each move returns 1 so a handler can return its result at once.
class UIWnd;

void uiSetRootWindow(UIWnd* root);
UIWnd* uiRootWindow();

// Removes (destroys) every screen, then adds the new one when given.
int ReplaceAllScreens(UIWnd* newScreen);
// Adds the new screen when given, then removes the old one; without a new screen the
// root window is told to Resume.
int SwapScreen(UIWnd* newScreen, UIWnd* oldScreen);
// An overlay over the current screen, which stays as it is.
int PushScreen(UIWnd* overlay);
// The overlay takes itself off; input returns to the screen beneath at once.
int PopScreen(UIWnd* overlay);
