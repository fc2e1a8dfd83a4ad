#pragma once
// Controls by the INI key "type" (letter case ignored): "sprite", "ieButton", "text",
// "switch", "progress", "switchselect", "ieEdit", "AnimWnd". A new control is not
// loaded yet; anything else gives none.
class UIWnd;

UIWnd* uiCreateControl(const char* type);
