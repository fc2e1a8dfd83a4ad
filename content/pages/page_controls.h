#pragma once
// Controls the dialog pages share, drawn to go with the yellow button skin and the
// white dialog panel: a text field, name tags, a volume bar with its knob, and the INI
// keys that place them.
#include <string>

#include "content/core/core.h"

namespace content::pages {

inline constexpr const char* kControlsDir = "data/MENU/pages/";
inline constexpr int kFieldH = 52; // text field and name tags
inline constexpr int kBarW = 360;  // volume bar
inline constexpr int kBarH = 24;
inline constexpr int kKnob = 38;
// The font of labels on the white panel: dark letters with a light edge.
inline constexpr const char* kLabelFont = "data/calendar.tga";

// Writes every control picture (once, from its own step).
void makePageControls(Pack& pack);

// INI keys of a three-part control (caps and a stretched centre) in each state, with
// pictures named "<name>_l", "<name>_c", "<name>_r" plus the state's suffix.
void addThreePartKeys(IniBuilder& ini, const std::string& name);
// A button drawn on the shared skin: type, place, caption and the menu sounds.
void addSkinButton(IniBuilder& ini, const char* section, int x, int y, int width,
                   const char* caption);
// A label in the label font.
void addLabel(IniBuilder& ini, const char* section, int x, int y, int width, int height,
              const char* caption);

} // namespace content::pages
