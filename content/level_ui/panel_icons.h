#pragma once
// The staff's skill icons on the in-level panel: a round badge with a pictogram, one
// per service the maid or the doorman gives, and the glowing ring shown on hover.
#include "content/core/core.h"

namespace content {

enum class IconKind { Clean, Water, Laundry, Pillow, Repair, Camera, Gift, Suitcase };

// The icon's section name in data/INTERFACE/interface.ini.
const char* iconSection(IconKind kind);
Canvas skillIcon(IconKind kind, int size);
Canvas iconStroke(int size);

} // namespace content
