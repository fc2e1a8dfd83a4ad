#include "ui/wnd.h"

// Sprite, font and sound handling of windows. The graphics module is not wired in
// yet: windows hold no sprites or fonts, so there is nothing to load, draw or release.

void UIWnd::ReleaseResources() {}
void UIWnd::SetFont(sFont* f) { font = f; }
void UIWnd::Load(const char*, const char* section) { SetIdentifier(section); }
void UIWnd::PlayTransitionSound(int, int) {}
void UIWnd::DrawStateSprite() {}
void UIWnd::DrawCaption() {}
